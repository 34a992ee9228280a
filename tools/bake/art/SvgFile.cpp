/*
 * Loads a drawing, replaces each include element with the contents of the file it names, and
 * checks the result. loadIncluding and pasteIncludes call each other, and the chain between them
 * lists the files being read, outermost first. The check waits for the finished tree, since a
 * reference may point to an id that was pasted in.
 */
#include "bake/art/SvgFile.h"

#include "bake/Text.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

constexpr std::string_view DATA_ATTRIBUTES[] = {
    "data-name",   "data-scale",   "data-zoom", "data-flip", "data-view",  "data-fit",   "data-box",  "data-parts",
    "data-motion", "data-variant", "data-show", "data-hide", "data-extra", "data-pivot", "data-with",
};

void addUrls(std::string_view text, std::vector<std::string>& ids) {
    for (std::size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 1)) {
        const std::size_t start = text.find_first_not_of(" '\"", at + 4);
        // "url('#glow')" adds "glow"; addresses that do not start with # are passed over. With no
        // closing mark the id runs to the end of the text.
        if (start != std::string_view::npos && text[start] == '#')
            ids.emplace_back(text.substr(start + 1, text.find_first_of(" '\")", start) - start - 1));
    }
}

void addOwnReferences(const Element& element, std::vector<std::string>& ids) {
    for (const auto& [name, value] : element.attributes) {
        // Matching the end of the name covers both href and xlink:href.
        if (name.ends_with("href") && value.starts_with('#'))
            ids.push_back(value.substr(1));
        else
            addUrls(value, ids);
    }
}

Element loadIncluding(const Sources& sources, const std::string& file, std::vector<std::string> chain);

void pasteIncludes(const Sources& sources, Element& parent, const std::vector<std::string>& chain) {
    std::vector<Element> children;
    for (Element& child : parent.children) {
        if (child.tag != "include") {
            // Includes may sit at any depth, so a child's own are resolved before it is moved.
            pasteIncludes(sources, child, chain);
            children.push_back(std::move(child));
            continue;
        }
        const std::string href(child.get("href"));
        const std::filesystem::path folder = std::filesystem::path(chain.back()).parent_path();
        // A leading slash starts from the art folder, anything else from the folder of the
        // including file: "../b.svg" in art/a/c.svg is art/b.svg. Normalising matters, as the
        // chain is compared by name.
        const std::string file =
            (href.starts_with('/') ? std::filesystem::path("art" + href) : folder / href).lexically_normal();
        if (!sources.has(file))
            throw SourceError(child.place, "there is no " + file + " to include");
        if (std::ranges::count(chain, file) != 0)
            throw SourceError(child.place, file + " includes itself");
        // Only the children of the included root are pasted, so its own attributes are lost. Those
        // among them that are variants are left out.
        for (Element& pasted : loadIncluding(sources, file, chain).children) {
            if (!pasted.find("data-variant"))
                children.push_back(std::move(pasted));
        }
    }
    // Replaced only now, because the loop above walks the old list.
    parent.children = std::move(children);
}

Element loadIncluding(const Sources& sources, const std::string& file, std::vector<std::string> chain) {
    Element root = Element::parse(sources.read(file), file);
    // Added before pasting, so the last entry is the file whose includes are being resolved. The
    // chain is this call's own copy: a file may be included twice side by side, but not within
    // itself.
    chain.push_back(file);
    pasteIncludes(sources, root, chain);
    return root;
}

void check(const Element& root) {
    std::set<std::string_view> ids;
    // All ids are gathered first, so an element may refer to one that comes later.
    root.visit([&](const Element& element) { ids.insert(element.get("id")); });
    root.visit([&](const Element& element) {
        for (const auto& [name, value] : element.attributes) {
            if (name.starts_with("data-") && std::ranges::count(DATA_ATTRIBUTES, name) == 0)
                throw SourceError(element.place, "unknown attribute " + Text::quoted(name));
        }
        // An included file may hold shapes that this one neither draws nor completes.
        if (element.place.file != root.place.file)
            return;
        std::vector<std::string> references;
        addOwnReferences(element, references);
        for (const std::string& id : references) {
            if (!ids.contains(id))
                throw SourceError(element.place, "nothing has the id " + Text::quoted(id));
        }
    });
}

} // namespace

namespace SvgFile {

Element load(const Sources& sources, const std::string& file) {
    Element root = loadIncluding(sources, file, {});
    check(root);
    return root;
}

// Unlike the check, this also searches text, such as a style sheet's. An id that is used twice is
// listed twice.
std::vector<std::string> references(const Element& element) {
    std::vector<std::string> ids;
    element.visit([&](const Element& inner) {
        addOwnReferences(inner, ids);
        addUrls(inner.text, ids);
    });
    return ids;
}

} // namespace SvgFile
