/*
 * Reads XML into a tree of elements with GLib's markup parser and writes such a tree out again.
 * During parse the callbacks share a stack: a start tag pushes an element, text joins the one on
 * top, and an end tag moves the top one into its parent's children. The root thus ends up as a
 * child of the nameless document at the bottom, where parse picks it up.
 */
#include "bake/art/Element.h"

#include "bake/Text.h"

#include <glib.h>

#include <algorithm>

namespace {

struct Parsing {
    std::string file;
    // The 1 is a size: one empty element at the bottom, so that the root too has a parent to close
    // into.
    std::vector<Element> open{1}; ///< the document, then the elements that have not yet closed

    Place place(GMarkupParseContext* context) const {
        int line = 1;
        g_markup_parse_context_get_position(context, &line, nullptr);
        return {file, line};
    }
};

void onStart(GMarkupParseContext* context, const char* tag, const char** names, const char** values, void* data,
             GError** error) {
    auto& parsing = *static_cast<Parsing*>(data);
    Element element{.tag = tag, .place = parsing.place(context)};
    // The parser has already stepped past the tag, and counts a line break there as the next line's first character.
    int column = 0;
    g_markup_parse_context_get_position(context, nullptr, &column);
    element.place.line -= column == 1 ? 1 : 0;
    for (; *names; ++names, ++values) {
        // GLib passes repeated attributes on, so they are caught here. An error may be set just
        // once, hence the check that none is there yet.
        if (element.find(*names) && !*error)
            g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_PARSE, "<%s> has '%s' twice", tag, *names);
        element.attributes.emplace_back(*names, *values);
    }
    parsing.open.push_back(std::move(element));
}

void onEnd(GMarkupParseContext*, const char*, void* data, GError**) {
    std::vector<Element>& open = static_cast<Parsing*>(data)->open;
    // The element is moved out before the pop, which destroys what is left on the stack and makes
    // the parent the last one.
    Element closed = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(closed));
}

void onText(GMarkupParseContext*, const char* text, gsize size, void* data, GError**) {
    Element& parent = static_cast<Parsing*>(data)->open.back();
    // Text elsewhere, such as the indentation between tags, is dropped.
    if (parent.tag == "style" || parent.tag == "text" || parent.tag == "tspan")
        parent.children.push_back({.text = {text, size}});
}

void writeEscaped(std::string_view text, std::string& xml) {
    // The parser has turned entities into plain characters, so they are escaped anew. One set
    // serves both text and attributes, because write puts values in double quotes. Going byte by
    // byte suits UTF-8, whose longer sequences contain none of these bytes.
    for (const char letter : text) {
        switch (letter) {
        case '&': xml += "&amp;"; break;
        case '<': xml += "&lt;"; break;
        case '>': xml += "&gt;"; break;
        case '"': xml += "&quot;"; break;
        default: xml += letter;
        }
    }
}

} // namespace

Element Element::parse(std::string_view xml, const std::string& file) {
    static constexpr GMarkupParser PARSER{onStart, onEnd, onText};
    // This is declared ahead of the context, which points to it, and so outlives it.
    Parsing parsing{file};
    g_autoptr(GMarkupParseContext) context =
        g_markup_parse_context_new(&PARSER, G_MARKUP_TREAT_CDATA_AS_TEXT, &parsing, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call reports elements still open when the text ends. It is skipped if the first
    // has failed, so error is set once at most.
    if (!g_markup_parse_context_parse(context, xml.data(), std::ssize(xml), &error) ||
        !g_markup_parse_context_end_parse(context, &error))
        throw SourceError(parsing.place(context), error->message);
    std::vector<Element>& roots = parsing.open.front().children;
    // The parser itself accepts several elements side by side, so the count is checked here.
    if (roots.size() != 1 || roots.front().tag != "svg")
        throw SourceError(roots.empty() ? Place{file} : roots.back().place, "a drawing is one <svg> element");
    return std::move(roots.front());
}

const std::string* Element::find(std::string_view name) const {
    const auto found = std::ranges::find_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
    return found == attributes.end() ? nullptr : &found->second;
}

std::string_view Element::get(std::string_view name) const {
    const std::string* value = find(name);
    // A missing attribute and an empty one look alike here; find tells them apart. The view points
    // into the element and must not outlast the attribute.
    return value ? *value : std::string_view();
}

void Element::write(std::string& xml) const {
    if (tag.empty())
        return writeEscaped(text, xml);
    xml.append("<").append(tag);
    for (const auto& [name, value] : attributes) {
        // These stay in the tree, where Drawing reads them, and are dropped only from the output.
        if (name.starts_with("data-"))
            continue;
        xml.append(" ").append(name).append("=\"");
        writeEscaped(value, xml);
        xml += '"';
    }
    xml += '>';
    for (const Element& child : children)
        child.write(xml);
    xml.append("</").append(tag).append(">");
}
