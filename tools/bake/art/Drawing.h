#pragma once

#include "bake/Sources.h"
#include "bake/art/Figure.h"
#include "bake/art/Framing.h"

#include <memory>

/// One look of a drawing: a whole file or a sheet's picture, as one of its variants shows it.
class Drawing {
public:
    /// The drawings of a source file.
    static std::vector<Drawing> read(const Sources& sources, const std::string& file);

    const std::vector<std::string>& names() const { return myNames; }
    const Place& place() const { return mySettings.levels.back()->place; }
    const Framing& framing() const { return myFraming; }

    /// None unless the parts are to be baked.
    const std::optional<Figure>& figure() const { return myFigure; }

    /// A group that stands alone: the styles, the shapes of one part (or of all, given none), and of the rest of the
    /// file only what those refer to, so that a change elsewhere in the file leaves it the same.
    Element extract(std::string_view part = {}) const;

private:
    Drawing(std::shared_ptr<const Element> root, const Element& picture, const Element* variant,
            std::vector<std::string> names);

    static void addLooks(const std::shared_ptr<const Element>& root, const Element& picture,
                         std::vector<Drawing>& drawings);

    bool isShown(const Element& element) const;
    bool isShape(const Element& element) const;
    Element shownCopy(const Element& element) const;
    void checkShowAndHide() const;
    Figure makeFigure() const;
    std::string partName(const Element& shape) const;
    std::vector<Element> styles() const;
    Element definitionsFor(const Element& drawn) const;

    std::shared_ptr<const Element> myRoot;
    const Element* myPicture; ///< the root, or a sheet's picture
    const Element* myVariant;
    std::vector<std::string> myNames;
    Settings mySettings;
    Framing myFraming;
    std::vector<std::string> myShown;
    std::vector<std::string> myHidden;
    std::optional<Figure> myFigure;
};
