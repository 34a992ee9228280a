#pragma once

#include "runtime/Calendar.h"
#include "runtime/Store.h"

#include <cstddef>
#include <string>
#include <vector>

/// One value of a slot, trusted in nothing. Asked for what it is not, it throws Damaged_Save with its key.
class Save_Field {
public:
    Save_Field(const StoreRecord& record, std::string key);

    bool exists() const { return myValue != nullptr; }
    /// Present, but as "none".
    bool isNone() const;

    bool flag() const;
    /// A number that fits 32 bits, give or take a fraction.
    double real() const;
    int integer() const;
    Date date() const;
    const std::string& text() const;

    std::vector<Save_Field> items() const;
    std::vector<Save_Field> items(std::size_t length) const;
    std::vector<int> integers() const;
    std::vector<int> integers(std::size_t length) const;
    /// Integers of an even number.
    std::vector<int> flatPairs() const;

private:
    template <class T>
    const T& as() const;

    const StoreValue* myValue = nullptr;
    std::string myKey;
};
