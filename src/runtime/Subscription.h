#pragma once

#include "runtime/Ease.h"
#include "runtime/Ref.h"

#include <array>
#include <functional>
#include <memory>

// The runtime's records of what objects have asked to hear. Game code sees them only through a Handle.

struct Subscription {
    virtual ~Subscription() = default;

    /// Drops the callback and whatever it has captured. Only safe while it cannot be running.
    virtual void forget() = 0;

    bool live() const { return active && !owner->abandoned(); }

    const Counted* owner = nullptr;
    bool active = true;
};

template <class... Args>
struct Callback : Subscription {
    void forget() override { call = nullptr; }

    std::function<void(Args...)> call;
};

struct Listener : Callback<const void*> {
    const void* type = nullptr;
};

struct FrameHandler : Callback<> {
    /// The bytes of a member function pointer, which tell one of an owner's handlers from another.
    using Method = std::array<char, sizeof(void (Counted::*)())>;

    Method method{};
    long firstFrame = 0;
};

struct Timer : Callback<> {
    double due = 0;
    double period = 0; ///< 0 fires once
};

struct TweenState : Callback<> {
    Weak<Counted> target;
    double* property = nullptr;
    double from = 0;
    double to = 0;
    double start = 0;
    double duration = 0;
    Ease ease = Ease::None;
};
