#pragma once

#include "bake/Problems.h"

#include <string>
#include <string_view>
#include <vector>

/// An XML element, or a run of text when it has no tag.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
    Place place;

    /// The root of a document; throws SourceError when it is not well formed.
    static Element parse(std::string_view xml, const std::string& file);

    /// An attribute's value, or null.
    const std::string* find(std::string_view name) const;
    /// An attribute's value, or nothing.
    std::string_view get(std::string_view name) const;

    /// A copy without the children.
    Element shell() const { return {tag, attributes, {}, text, place}; }

    /// Appends this as XML, leaving out the data attributes: they are for the bake, not for the renderer.
    void write(std::string& xml) const;

    /// Visits this element and all within it, parents first.
    void visit(const auto& visitor) const {
        visitor(*this);
        for (const Element& child : children)
            child.visit(visitor);
    }
};
