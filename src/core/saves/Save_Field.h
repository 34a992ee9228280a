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
    /// A text of at most so many bytes.
    const std::string& text(std::size_t most) const;

    // Lists. Each is measured before anything is built from it.

    std::vector<Save_Field> items(std::size_t length) const;
    std::vector<Save_Field> itemsUpTo(std::size_t most) const;
    std::vector<int> integers(std::size_t length) const;
    std::vector<int> integersUpTo(std::size_t most) const;
    /// Integers of an even number, at most so many pairs.
    std::vector<int> flatPairsUpTo(std::size_t most) const;

private:
    template <class T>
    const T& as() const;
    const StoreList& list(std::size_t most) const;
    std::vector<Save_Field> allItems() const;
    std::vector<int> allIntegers() const;

    const StoreValue* myValue = nullptr;
    std::string myKey;
};
