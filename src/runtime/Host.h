#pragma once

#include "runtime/Injected.h"

#include <string>

/// What the game may ask of the machine that it runs on.
class Host {
public:
    virtual ~Host() = default;

    static Host& get() { return Injected<Host>::get(); }

    virtual void openUrl(const std::string& url) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    /// Keeps the screen from dimming or locking.
    virtual void keepAwake(bool awake) = 0;
    /// Ends the program when this frame is over.
    virtual void quit() = 0;
};
