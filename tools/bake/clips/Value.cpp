/*
 * Turns TOML into a tree of Values and reads settings out of it with checks. Numbers and booleans
 * are kept as text, so the readers build on each other: whole on number, number on text, and text
 * refuses a list or table. Each Value remembers its file and line, which lets a failure found much
 * later still point at the source. The tree copies what it needs and does not refer to the parsed
 * document.
 */
#include "bake/clips/Value.h"

#include "bake/Text.h"

#include <toml++/toml.h>

#include <charconv>
#include <cmath>

namespace {

Value convert(const toml::node& node, std::string_view key, const std::string& file) {
    Value value{.key = std::string(key), .place = {file, static_cast<int>(node.source().begin.line)}};
    if (const toml::table* table = node.as_table()) {
        value.kind = Value::Kind::Table;
        std::vector<std::pair<const toml::key*, const toml::node*>> entries;
        for (const auto& [name, entry] : *table)
            entries.emplace_back(&name, &entry);
        // The TOML table is ordered by name, so the written order is restored from the places in
        // the source. Actions on the same frame, for one, depend on it.
        std::ranges::sort(entries,
                          [](auto& a, auto& b) { return a.second->source().begin < b.second->source().begin; });
        for (const auto& [name, entry] : entries)
            value.items.push_back(convert(*entry, name->str(), file));
    } else if (const toml::array* array = node.as_array()) {
        value.kind = Value::Kind::List;
        // Items carry the key of their list, so that a failure in one can name the setting it
        // belongs to.
        for (const toml::node& item : *array)
            value.items.push_back(convert(item, key, file));
    } else if (node.is_string()) {
        value.content = node.as_string()->get();
    } else if (node.is_boolean()) {
        value.content = node.as_boolean()->get() ? "true" : "false";
    } else if (const std::optional<double> number = node.value<double>()) {
        // A number becomes text here and is read back by number(), which lets a frame be given as
        // 5 or "5" alike.
        value.content = Text::of(*number);
    } else {
        value.fail(Text::quoted(key) + " is neither text nor a number");
    }
    return value;
}

// Checks the form and count alone; whether the items are numbers shows when the caller reads them.
const std::vector<Value>& numbers(const Value& value, std::size_t count, const char* form) {
    if (value.kind != Value::Kind::List || value.items.size() != count)
        value.fail(Text::quoted(value.key) + " takes " + form);
    return value.items;
}

} // namespace

Value Value::parse(std::string_view toml, const std::string& file) {
    try {
        return convert(toml::parse(toml), "", file);
    } catch (const toml::parse_error& error) {
        // A syntax error is given the same form as other faults in a source, with file and line.
        throw SourceError({file, static_cast<int>(error.source().begin.line)}, std::string(error.description()));
    }
}

const std::string& Value::text() const {
    if (kind != Kind::Text)
        fail(Text::quoted(key) + " takes a single value");
    return content;
}

double Value::number() const {
    const std::optional<double> number = Text::number(text());
    if (!number)
        fail(Text::quoted(key) + " takes a number, not " + Text::quoted(content));
    return *number;
}

int Value::whole(int least, int most) const {
    const double value = number();
    // Compared as a double, so that a number too large for an int is refused before the cast.
    if (value != std::floor(value) || value < least || value > most)
        fail(Text::quoted(key) + " takes a whole number from " + std::to_string(least) + " to " + std::to_string(most) +
             ", not " + content);
    return static_cast<int>(value);
}

bool Value::flag() const {
    // text() comes first because it checks the kind; after that `content` can be read directly.
    if (text() != "true" && content != "false")
        fail(Text::quoted(key) + " is true or false");
    return content == "true";
}

Rgb Value::colour() const {
    // Without a leading # the digits stay empty and fail the test of length below.
    std::string digits = text().starts_with('#') ? content.substr(1) : "";
    // The short form doubles each digit: "#fd4" becomes ffdd44.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    Rgb colour = 0;
    const char* end = digits.data() + digits.size();
    // Reading stops at the first character that is not a hex digit, so the end is reached only if
    // all six are.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, colour, 16).ptr != end)
        fail(Text::quoted(key) + " takes a colour such as \"#ffd45e\", not " + Text::quoted(content));
    return colour;
}

Point Value::point() const {
    const std::vector<Value>& n = numbers(*this, 2, "two numbers");
    return {n[0].number(), n[1].number()};
}

Rect Value::rect() const {
    const std::vector<Value>& n = numbers(*this, 4, "[x, y, w, h]");
    return {n[0].number(), n[1].number(), n[2].number(), n[3].number()};
}

const std::vector<Value>& Value::list() const {
    if (kind != Kind::List)
        fail(Text::quoted(key) + " takes a list");
    return items;
}

const std::vector<Value>& Value::table() const {
    if (kind != Kind::Table)
        fail(Text::quoted(key) + " takes a table");
    return items;
}

const Value* Value::find(std::string_view name) const {
    // Fails on a Value that is not a table, and gives null just for a missing name. The pointer
    // leads into `items`, so it does not outlast a call of set.
    const auto found = std::ranges::find(table(), name, &Value::key);
    return found == items.end() ? nullptr : &*found;
}

void Value::set(Value entry) {
    // The new entry replaces one of the same key but goes to the end, so it does not keep the old
    // one's place in the order.
    std::erase_if(items, [&](const Value& item) { return item.key == entry.key; });
    items.push_back(std::move(entry));
}

void Value::allowOnly(std::initializer_list<std::string_view> keys,
                      std::initializer_list<std::string_view> more) const {
    for (const Value& entry : table()) {
        // The failure is raised on the entry itself, so that it points at the entry's own line and
        // not at the start of the table.
        if (std::ranges::count(keys, entry.key) + std::ranges::count(more, entry.key) == 0)
            entry.fail("unknown setting " + Text::quoted(entry.key));
    }
}
