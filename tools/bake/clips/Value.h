#pragma once

#include "bake/Problems.h"
#include "runtime/Geometry.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// A value in a TOML file, which knows its line. Numbers and flags are kept as text, since a `$name` may stand for
/// either. Asking for it as what it is not throws a SourceError.
struct Value {
    enum class Kind { Text, List, Table };

    Kind kind = Kind::Text;
    std::string key; ///< in the table that holds it
    std::string content;
    std::vector<Value> items; ///< of a list or a table, in the order written
    Place place;

    static Value parse(std::string_view toml, const std::string& file);

    [[noreturn]] void fail(const std::string& message) const { throw SourceError(place, message); }

    const std::string& text() const;
    double number() const;
    int whole(int least, int most) const;
    bool flag() const;
    Rgb colour() const;
    Point point() const;
    Rect rect() const;
    const std::vector<Value>& list() const;
    const std::vector<Value>& table() const;

    /// A table's entry, or null.
    const Value* find(std::string_view name) const;
    /// Adds or replaces the table's entry of the same key.
    void set(Value entry);
    /// Fails at any key of the table that is in neither list.
    void allowOnly(std::initializer_list<std::string_view> keys,
                   std::initializer_list<std::string_view> more = {}) const;
};
