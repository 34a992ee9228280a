#include "cutscenes/Story_Source.h"

#include <algorithm>
#include <charconv>

namespace {

/// Takes the text up to the next separator off the front.
std::string_view takePiece(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    return Story_Source::trimmed(piece);
}

} // namespace

namespace Story_Source {

void eachLine(std::string_view source, const std::function<void(std::string_view, int)>& read) {
    for (int number = 1; !source.empty(); ++number) {
        const std::string_view line = takePiece(source, '\n');
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            read(line, number);
        } catch (Story_Error& error) {
            error.line = number;
            throw;
        }
    }
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

Words split(std::string_view text, char separator) {
    Words pieces;
    while (!text.empty())
        if (const std::string_view piece = takePiece(text, separator); !piece.empty())
            pieces.emplace_back(piece);
    return pieces;
}

int count(std::string_view word) {
    int number = 0;
    const char* const end = word.data() + word.size();
    if (std::from_chars(word.data(), end, number).ptr != end || number < 1)
        throw Story_Error("\"" + std::string(word) + "\" is not a number above 0");
    return number;
}

Story_Error unknown(std::string_view what, std::string_view name) {
    return Story_Error("unknown " + std::string(what) + " \"" + std::string(name) + "\"");
}

} // namespace Story_Source
