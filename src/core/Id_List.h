#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

template <class Ids>
constexpr bool hasId(const Ids& ids, int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

/// Appends `id` unless it is there, and answers whether it was new.
inline bool addIdOnce(std::vector<int>& ids, int id) {
    const bool isNew = !hasId(ids, id);
    if (isNew)
        ids.push_back(id);
    return isNew;
}

/// The row of a table that has this id, or null.
template <class Rows>
constexpr auto findRow(const Rows& rows, int id) -> decltype(&*std::begin(rows)) {
    const auto found = std::find_if(std::begin(rows), std::end(rows), [id](const auto& row) { return row.id == id; });
    return found == std::end(rows) ? nullptr : &*found;
}
