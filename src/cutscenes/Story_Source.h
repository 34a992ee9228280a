#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// What is wrong with a story file, in words for its writer.
struct Story_Error : std::runtime_error {
    explicit Story_Error(const std::string& message, int sourceLine = 1) : runtime_error(message), line(sourceLine) {}

    int line;
};

/// The small pieces of reading that the scripts and the cast list share.
namespace Story_Source {

using Words = std::vector<std::string>;

/// Hands over each line that is neither blank nor a comment, with its number, which a Story_Error is given too. A line
/// that is not UTF-8, comment or not, is an error.
void eachLine(std::string_view source, const std::function<void(std::string_view, int)>& read);

std::string_view trimmed(std::string_view text);
/// The pieces between the separators, trimmed, without the empty ones.
Words split(std::string_view text, char separator = ' ');
/// Throws a Story_Error unless the word is a whole number above 0.
int count(std::string_view word);

/// The error `unknown speaker "bob"`.
Story_Error unknown(std::string_view what, std::string_view name);

} // namespace Story_Source
