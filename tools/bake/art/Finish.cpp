/*
 * Prepares the shared styles and filters once, as XML for plain and for flipped drawings, and
 * rewrites references so that they reach these filters.
 */
#include "bake/art/Finish.h"

#include "bake/Text.h"
#include "bake/art/Framing.h"

namespace {

/// Keeps the filters apart from a drawing's own `glow` or `ink`.
constexpr char ID_PREFIX[] = "finish-";

void mirrorOffsets(Element& element) {
    for (auto& [name, value] : element.attributes) {
        // Flipping a drawing would mirror its filter offsets too, so a dx of 2 becomes -2 to
        // cancel that.
        if (name == "dx")
            value = Text::of(-numbersOf(element, name, 1).front());
    }
    for (Element& child : element.children)
        mirrorOffsets(child);
}

} // namespace

Finish::Finish(const Sources& sources) {
    const std::string folder = FOLDER;
    // Without finish.svg both texts stay empty and finish.css is not read.
    if (!sources.has(folder + "finish.svg"))
        return;
    const Element style{.tag = "style", .children = {{.text = linked(sources.read(folder + "finish.css"))}}};
    Element filters{.tag = "defs",
                    .children = Element::parse(sources.read(folder + "finish.svg"), folder + "finish.svg").children};
    for (Element& filter : filters.children) {
        for (auto& [name, value] : filter.attributes) {
            if (name == "id")
                value.insert(0, ID_PREFIX);
        }
    }
    filters.children.push_back(style);
    filters.write(myPlain);
    // The plain text has to be written before this, which changes the filters in place.
    mirrorOffsets(filters);
    filters.write(myFlipped);
}

std::string Finish::linked(std::string text) {
    // A reference to url(finish.svg#ink) becomes url(#finish-ink), matching the ids that the
    // constructor prefixes.
    return Text::replaced(std::move(text), "url(finish.svg#", std::string("url(#") + ID_PREFIX);
}
