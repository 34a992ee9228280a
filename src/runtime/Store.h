#pragma once

#include "runtime/Injected.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct StoreValue;
using StoreList = std::vector<StoreValue>;

/// A plain value: nothing, a flag, a number, a text, or a list of these.
struct StoreValue : std::variant<std::monostate, bool, double, std::string, StoreList> {
    using variant::variant;
};

/// Named values in the order in which they were first set, which is the order in which they are written. A record
/// holds a few dozen fields, so finding one by going through them all costs nothing.
class StoreRecord {
public:
    using Field = std::pair<std::string, StoreValue>;
    using iterator = std::vector<Field>::iterator;
    using const_iterator = std::vector<Field>::const_iterator;

    StoreRecord() = default;
    StoreRecord(std::initializer_list<Field> fields) {
        for (const Field& field : fields)
            (*this)[field.first] = field.second;
    }

    iterator begin() { return myFields.begin(); }
    iterator end() { return myFields.end(); }
    const_iterator begin() const { return myFields.begin(); }
    const_iterator end() const { return myFields.end(); }
    std::size_t size() const { return myFields.size(); }
    bool empty() const { return myFields.empty(); }

    iterator find(std::string_view key) { return std::ranges::find(myFields, key, &Field::first); }
    const_iterator find(std::string_view key) const { return std::ranges::find(myFields, key, &Field::first); }
    bool contains(std::string_view key) const { return find(key) != end(); }

    /// The value of `key`, which is added at the end as "nothing" unless the record has it.
    StoreValue& operator[](std::string_view key) {
        if (const auto found = find(key); found != end())
            return found->second;
        return myFields.emplace_back(std::string(key), StoreValue()).second;
    }
    StoreValue& at(std::string_view key) { return const_cast<StoreValue&>(std::as_const(*this).at(key)); }
    const StoreValue& at(std::string_view key) const {
        const auto found = find(key);
        if (found == end())
            throw std::out_of_range("no field " + std::string(key));
        return found->second;
    }
    /// Answers how many fields it took away, 0 or 1.
    std::size_t erase(std::string_view key) {
        const auto found = find(key);
        if (found == end())
            return 0;
        myFields.erase(found);
        return 1;
    }

    /// The same fields with the same values, in any order.
    friend bool operator==(const StoreRecord& a, const StoreRecord& b) {
        return a.size() == b.size() && std::ranges::all_of(a, [&b](const Field& field) {
                   const auto found = b.find(field.first);
                   return found != b.end() && found->second == field.second;
               });
    }

private:
    std::vector<Field> myFields;
};

/// Named records that outlive the program.
class Store {
public:
    enum class State { Empty, Good, Damaged };

    struct Entry {
        State state = State::Empty;
        StoreRecord record;
    };

    virtual ~Store() = default;

    static Store& get() { return Injected<Store>::get(); }

    virtual Entry read(const std::string& name) const = 0;

    /// Why an entry, as it would be read back, is of no use to the reader: nothing when it is sound.
    using Check = std::function<std::optional<std::string>(const Entry&)>;

    /// Replaces the entry whole or not at all, and answers whether it did. With a check, what would be written is first
    /// read back as read() would read it, and when the check finds fault with that nothing is replaced.
    [[nodiscard]] virtual bool write(const std::string& name, const StoreRecord& record, const Check& check) = 0;
    [[nodiscard]] bool write(const std::string& name, const StoreRecord& record) { return write(name, record, {}); }
};
