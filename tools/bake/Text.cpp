/*
 * Splits, reads, formats and hashes short pieces of text, keeping no state between calls.
 */
#include "bake/Text.h"

#include <glib.h>

#include <charconv>
#include <cmath>

namespace Text {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // At the last piece this is npos: substr then stops at the end of the text, and the next
        // search finds nothing and ends the loop.
        const std::size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<double> number(std::string_view text) {
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the unit in 12px and accepts inf and nan, so both the end and the value
    // are checked.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string of(double number) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string digest(std::string_view text) {
    g_autofree char* digits =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(text.data()), text.size());
    return digits;
}

} // namespace Text
