#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

/// Another program, started by playtest and ended, if it still runs, when this goes.
class Process {
public:
    /// Which of its streams comes to us; the others are ours.
    enum class Heard { Output, Errors, Nothing };

    /// Starts `program`, found on the path unless it names a folder, with `settings` ("NAME=VALUE") added to our
    /// environment. Throws PlaytestFailure when it cannot be started.
    Process(const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& settings = {}, Heard heard = Heard::Errors);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return myId; }

    /// Reads what it says until a line that contains `wanted`, and answers whether that came within `seconds`.
    bool awaitLine(std::string_view wanted, double seconds);
    /// Reads what it says until it ends, and answers its exit status, or -1 for a signal.
    int finish();
    /// All that it has said so far.
    const std::string& heard() const { return myHeard; }

private:
    /// Waits up to `milliseconds`, or for as long as it takes when negative, and answers whether more was said.
    bool readMore(int milliseconds);

    pid_t myId = -1;
    int myPipe = -1;
    std::string myHeard;
    std::size_t myUnread = 0; ///< where the first line not yet searched begins
    bool myEnded = false;
};

/// The processor time that a process has used, from the `/proc/PID/stat` line that describes it.
double processorSecondsIn(std::string_view stat);
/// A figure such as "VmHWM" of `/proc/PID/status`, in MiB.
double mebibytesIn(std::string_view status, std::string_view field);

// The same for a process that runs; 0 is this one.
double processorSeconds(pid_t process = 0);
/// Only that of the thread that the process began with, which is the game's own.
double mainThreadSeconds(pid_t process);
double mebibytes(std::string_view field, pid_t process = 0);
