#pragma once

/// Keeps the complaints of system libraries off the terminal for as long as it lives. It silences every thread.
class Hush {
public:
    Hush();
    ~Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    int myTerminal; ///< where standard error went before
};
