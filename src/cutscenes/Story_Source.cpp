/*
 * Cuts script text into lines and words and turns faults into Story_Errors. eachLine() and split()
 * both consume their text through takePiece(), which shortens the view it is given and copies
 * nothing. eachLine() also checks the encoding and stamps the line number on errors thrown by its
 * callback, so the callback need not know where it is.
 */
#include "cutscenes/Story_Source.h"

#include <algorithm>
#include <charconv>

namespace {

/// Takes the text up to the next separator off the front.
std::string_view takePiece(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The extra 1 drops the separator itself; the last piece has none behind it, and min() keeps
    // the cut within the text.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    return Story_Source::trimmed(piece);
}

/// Whether the text is well-formed UTF-8: no stray or missing continuation bytes, no long forms, no surrogates.
bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // A continuation byte cannot lead a character: 0x80 fits none of the patterns and gets the
        // length 0.
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xe  ? 3
                                   : lead >> 3 == 0x1e ? 4
                                                       : 0;
        if (length == 0 || at + length > text.size())
            return false;
        // The shift leaves the payload bits of the lead byte: 0x1f for two bytes, 0x0f for three,
        // 0x07 for four.
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if (next >> 6 != 0x2)
                return false;
            code = code << 6 | (next & 0x3f);
        }
        // The smallest code that needs each length. C0 AF would decode to 0x2f, which is below
        // 0x80 and so a long form.
        constexpr char32_t LEAST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < LEAST[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        at += length;
    }
    return true;
}

} // namespace

namespace Story_Source {

void eachLine(std::string_view source, const std::function<void(std::string_view, int)>& read) {
    for (int number = 1; !source.empty(); ++number) {
        const std::string_view line = takePiece(source, '\n');
        if (!isUtf8(line))
            throw Story_Error("the line is not UTF-8 text", number);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            read(line, number);
        } catch (Story_Error& error) {
            // The error is caught by reference, so the bare throw passes on the same object with
            // its new line number.
            error.line = number;
            throw;
        }
    }
}

std::string_view trimmed(std::string_view text) {
    // With \r among the blanks, files with CRLF line ends read like the others.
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
    // In "12a" the parse stops before the end. An empty word or an overflow leaves number at 0,
    // which the second test turns away.
    if (std::from_chars(word.data(), end, number).ptr != end || number < 1)
        throw Story_Error("\"" + std::string(word) + "\" is not a number above 0");
    return number;
}

Story_Error unknown(std::string_view what, std::string_view name) {
    return Story_Error("unknown " + std::string(what) + " \"" + std::string(name) + "\"");
}

} // namespace Story_Source
