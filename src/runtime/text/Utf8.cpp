/*
 * Converts between UTF-8 bytes and whole characters, where one lead byte tells by its leading ones
 * how many bytes belong together.
 */
#include "runtime/text/Utf8.h"

#include <bit>

// For the bytes C3 A9 the lead has two leading ones, so its low five bits give 3 and one byte is
// missing; 3 << 6 | 0x29 is then E9.
std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string characters;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = length == 0 ? 0 : length - 1;
        // A byte that does not continue the character is left unread, so it starts the next one
        // and is not swallowed by the damage.
        for (; missing > 0 && i < bytes.size() && (bytes[i] & 0xc0) == 0x80; --missing)
            character = character << 6 | (bytes[i++] & 0x3f);
        // A length of 1 is a continuation byte without a lead.
        characters += missing > 0 || length == 1 || length > 4 || character > 0x10ffff ? U'?' : character;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string bytes;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast below keeps the low byte of the shifted pattern: C0, E0 or F0 for one, two or
        // three trailing bytes.
        const unsigned lead = trailing == 0 ? 0 : 0xff80 >> trailing;
        bytes += static_cast<char>(lead | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return bytes;
}
