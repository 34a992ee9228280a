#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The small pieces of reading and writing text that the source formats share.
namespace Text {

/// The pieces between any of the separators, leaving out the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// The finite number that is the whole of the text.
std::optional<double> number(std::string_view text);

/// The shortest text that reads back as this number.
std::string of(double number);

std::string quoted(std::string_view text);
std::string replaced(std::string text, std::string_view from, std::string_view to);

/// A hexadecimal digest that no other text will share.
std::string digest(std::string_view text);

} // namespace Text
