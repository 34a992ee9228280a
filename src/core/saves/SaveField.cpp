/*
 * Wraps one stored value and hands it out as a typed one, throwing DamagedSave with the key when
 * the type, range or length does not fit. The readers reach the value through as(), and the
 * stricter ones build on the looser: integer() on real(), integers() on items().
 */
#include "core/saves/SaveField.h"

#include "core/saves/DamagedSave.h"

#include <cmath>
#include <limits>

namespace {

/// The first moment of the year 10000. No clock shows a later one, nor one as far before 1970.
constexpr double LAST_DATE = 253'402'300'800'000;

} // namespace

// The field keeps a pointer into the record, so the record must outlive it.
SaveField::SaveField(const StoreRecord& record, std::string key) : myKey(std::move(key)) {
    if (const auto found = record.find(myKey); found != record.end())
        myValue = &found->second;
}

template <class T>
const T& SaveField::as() const {
    const T* value = std::get_if<T>(myValue);
    if (!value)
        throw DamagedSave(myKey);
    return *value;
}

bool SaveField::isNone() const {
    return std::get_if<std::monostate>(myValue) != nullptr;
}

bool SaveField::flag() const {
    return as<bool>();
}

double SaveField::real() const {
    using Limits = std::numeric_limits<int>;
    const double number = as<double>();
    // NaN fails both comparisons and is refused as well, which leaves integer() a number that its
    // cast can hold.
    DamagedSave::unless(number >= Limits::min() && number <= Limits::max(), myKey);
    return number;
}

int SaveField::integer() const {
    const double number = real();
    DamagedSave::unless(number == std::trunc(number), myKey);
    return static_cast<int>(number);
}

Date SaveField::date() const {
    const double number = as<double>();
    DamagedSave::unless(std::abs(number) < LAST_DATE, myKey);
    return static_cast<Date>(number);
}

const std::string& SaveField::text() const {
    return as<std::string>();
}

std::vector<SaveField> SaveField::items() const {
    std::vector<SaveField> fields;
    // Each item starts as a copy of the list's field, so a bad item is reported under the list's
    // key.
    for (const StoreValue& item : as<StoreList>())
        fields.emplace_back(*this).myValue = &item;
    return fields;
}

std::vector<SaveField> SaveField::items(std::size_t length) const {
    DamagedSave::unless(as<StoreList>().size() == length, myKey);
    return items();
}

std::vector<int> SaveField::integers() const {
    std::vector<int> numbers;
    for (const SaveField& item : items())
        numbers.push_back(item.integer());
    return numbers;
}

std::vector<int> SaveField::integers(std::size_t length) const {
    DamagedSave::unless(as<StoreList>().size() == length, myKey);
    return integers();
}

std::vector<int> SaveField::flatPairs() const {
    // The pairs lie flat in one list: six numbers make three pairs, and seven throw.
    DamagedSave::unless(as<StoreList>().size() % 2 == 0, myKey);
    return integers();
}
