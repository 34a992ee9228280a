#pragma once

#include "bake/art/Element.h"
#include "runtime/Geometry.h"

#include <optional>
#include <vector>

/// The elements that settle a picture, outermost first: the root, a sheet's picture, a variant.
struct Settings {
    std::vector<const Element*> levels;

    /// The innermost element that has the attribute, or null.
    const Element* owner(std::string_view attribute) const;
    std::string_view get(std::string_view attribute) const;
};

/// An attribute that is a list of exactly `count` numbers.
std::vector<double> numbersOf(const Element& element, std::string_view attribute, std::size_t count);

/// How a drawing's own coordinates become the picture's: its view, flipped, zoomed and fitted.
struct Framing {
    explicit Framing(const Settings& settings);

    Point apply(Point p) const { return {p.x * (flipped ? -zoom : zoom) + shift.x, p.y * zoom + shift.y}; }
    Rect apply(const Rect& rect) const;

    Rect viewBox; ///< as drawn, which is what a length in percent refers to
    bool flipped = false;
    double zoom = 1;
    Point shift;
    Rect view;               ///< what the picture covers
    std::optional<Rect> box; ///< none when the game measures what is drawn
    double pixelsPerUnit = 2;
};
