#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Says which part of a slot is at fault. It never leaves Save_Slot.
class Damaged_Save : public std::runtime_error {
public:
    using runtime_error::runtime_error;

    static void unless(bool sound, std::string_view what) {
        if (!sound)
            throw Damaged_Save(std::string(what));
    }
};
