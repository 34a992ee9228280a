/*
 * Reads the words of a command with checks, so that a missing or malformed one ends in a
 * PlaytestFailure.
 */
#include "playtest/Registry.h"

#include <algorithm>
#include <charconv>

const std::string& Arguments::word(std::size_t index) const {
    if (index >= size())
        throw PlaytestFailure("too few arguments");
    return (*this)[index];
}

double Arguments::real(std::size_t index) const {
    const std::string& text = word(index);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up, so "12x" fails. The negated comparison also turns away
    // "nan", and the bound keeps the value within what number() can cast to int.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) <= 0x7fffffff))
        throw PlaytestFailure("\"" + text + "\" is not a number");
    return value;
}

std::vector<int> Arguments::numbers() const {
    std::vector<int> all(size());
    for (std::size_t i = 0; i < size(); ++i)
        all[i] = number(i);
    return all;
}

std::string Arguments::takeOption(const std::string& name, const std::string& otherwise) {
    const auto found = std::ranges::find(*this, "--" + name);
    if (found == end())
        return otherwise;
    // Copied before the erasure, and checked too: an option without a value throws and leaves the
    // words as they were.
    std::string value = word(found - begin() + 1);
    erase(found, found + 2);
    return value;
}
