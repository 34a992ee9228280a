/*
 * Reads one value of a slot as a flag, number, date, text or list, and throws Damaged_Save with
 * the key when it does not fit. The public list readers first pass the bound in list() and only
 * then call allItems() or allIntegers(), which check no length themselves. An overlong list is
 * thus refused before a field is built for each of its items.
 */
#include "core/saves/Save_Field.h"

#include "core/saves/Damaged_Save.h"

#include <cmath>
#include <limits>

namespace {

/// The first moment of the year 10000. No clock shows a later one, nor one as far before 1970.
constexpr double LAST_DATE = 253'402'300'800'000;

} // namespace

// A missing key leaves myValue null. The pointer leads into `record`, so the record has to outlive
// this field and the items made from it.
Save_Field::Save_Field(const StoreRecord& record, std::string key) : myKey(std::move(key)) {
    if (const auto found = record.find(myKey); found != record.end())
        myValue = &found->second;
}

template <class T>
const T& Save_Field::as() const {
    // For a null pointer get_if returns null too, so a missing value throws just like one of the
    // wrong type.
    const T* value = std::get_if<T>(myValue);
    if (!value)
        throw Damaged_Save(myKey);
    return *value;
}

bool Save_Field::isNone() const {
    return std::get_if<std::monostate>(myValue) != nullptr;
}

bool Save_Field::flag() const {
    return as<bool>();
}

double Save_Field::real() const {
    using Limits = std::numeric_limits<int>;
    const double number = as<double>();
    Damaged_Save::unless(number >= Limits::min() && number <= Limits::max(), myKey);
    return number;
}

int Save_Field::integer() const {
    const double number = real();
    Damaged_Save::unless(number == std::trunc(number), myKey);
    return static_cast<int>(number);
}

Date Save_Field::date() const {
    const double number = as<double>();
    // The range is checked before the cast, because converting a double that the integer type
    // cannot hold is undefined.
    Damaged_Save::unless(std::abs(number) < LAST_DATE, myKey);
    return static_cast<Date>(number);
}

const std::string& Save_Field::text(std::size_t most) const {
    const std::string& text = as<std::string>();
    Damaged_Save::unless(text.size() <= most, myKey);
    return text;
}

const StoreList& Save_Field::list(std::size_t most) const {
    const StoreList& list = as<StoreList>();
    Damaged_Save::unless(list.size() <= most, myKey);
    return list;
}

std::vector<Save_Field> Save_Field::allItems() const {
    std::vector<Save_Field> fields;
    for (const StoreValue& item : as<StoreList>())
        fields.emplace_back(*this).myValue = &item;
    return fields;
}

std::vector<int> Save_Field::allIntegers() const {
    std::vector<int> numbers;
    for (const Save_Field& item : allItems())
        numbers.push_back(item.integer());
    return numbers;
}

std::vector<Save_Field> Save_Field::items(std::size_t length) const {
    Damaged_Save::unless(list(length).size() == length, myKey);
    return allItems();
}

std::vector<Save_Field> Save_Field::itemsUpTo(std::size_t most) const {
    // Called for its check alone.
    list(most);
    return allItems();
}

std::vector<int> Save_Field::integers(std::size_t length) const {
    Damaged_Save::unless(list(length).size() == length, myKey);
    return allIntegers();
}

std::vector<int> Save_Field::integersUpTo(std::size_t most) const {
    list(most);
    return allIntegers();
}

std::vector<int> Save_Field::flatPairsUpTo(std::size_t most) const {
    // `most` counts pairs: with 3, list() lets up to six numbers through, and five then fail for
    // being odd.
    Damaged_Save::unless(list(2 * most).size() % 2 == 0, myKey);
    return allIntegers();
}
