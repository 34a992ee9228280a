#pragma once

#include "runtime/Injected.h"

#include <cstdint>

/// A moment on the wall clock, in milliseconds since 1970 (UTC).
using Date = std::int64_t;

/// Tells the date. Unlike the game clock, it runs on while the game is closed.
class Calendar {
public:
    virtual ~Calendar() = default;

    static Date now() { return Injected<Calendar>::get().read(); }

private:
    virtual Date read() const = 0;
};

/// A calendar that moves only when it is told to.
class ManualCalendar : public Calendar {
public:
    Date date = 1'767'268'800'000; // noon on New Year's Day 2026

private:
    Date read() const override { return date; }
};
