#pragma once

#include "core/IdList.h"
#include "runtime/Random.h"

#include <initializer_list>
#include <iterator>

/// A value at level 1, and what each further level adds to it.
struct Growth {
    double base = 0;
    double inc = 0;
};

/// One of the ids, all alike in chance, from one draw.
inline int pickOne(std::initializer_list<int> ids) {
    return std::data(ids)[Random::below(static_cast<int>(ids.size()))];
}
