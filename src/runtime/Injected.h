#pragma once

#include <cassert>
#include <utility>

/// Makes `service` the one that the game uses for as long as this guard lives. Random numbers, the date and the
/// store all come in this way, so that a seed and a list of inputs replay a run exactly.
template <class Service>
class Injected {
public:
    explicit Injected(Service& service) : myPrevious(std::exchange(current, &service)) {}
    ~Injected() { current = myPrevious; }
    Injected(const Injected&) = delete;
    Injected& operator=(const Injected&) = delete;

    static Service& get() {
        assert(current && "nothing has been injected");
        return *current;
    }

private:
    static inline Service* current = nullptr;
    Service* myPrevious;
};
