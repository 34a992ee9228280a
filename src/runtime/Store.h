#pragma once

#include "runtime/Injected.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

struct StoreValue;
using StoreList = std::vector<StoreValue>;

/// A plain value: nothing, a flag, a number, a text, or a list of these.
struct StoreValue : std::variant<std::monostate, bool, double, std::string, StoreList> {
    using variant::variant;
};

using StoreRecord = std::map<std::string, StoreValue, std::less<>>;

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

    /// Replaces the entry whole or not at all, and answers whether it did.
    [[nodiscard]] virtual bool write(const std::string& name, const StoreRecord& record) = 0;
};
