/*
 * Starts another program with one of its streams led into a pipe, collects what it says, and reads
 * processor time and memory out of `/proc`. Text flows one way: readMore() appends whatever the
 * pipe holds to one growing buffer, awaitLine() searches that buffer line by line, and finish()
 * drains the pipe before it collects the exit status. The process id and the pipe belong to the
 * object, and an id of -1 means that there is nothing left to kill or wait for. The `/proc`
 * figures are split into reading a file and parsing its text, so the parsing also works on text
 * from elsewhere.
 */
#include "playtest/Process.h"

#include "playtest/Registry.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

/// Ours, with each of `settings` in place of the variable of the same name.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
    // The settings go in first, then those of our variables that none of them names. The "=" is
    // part of the comparison: with "A=1" set, our "A=2" is left out but "AB=3" stays.
    std::vector<std::string> environment = settings;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name(*variable, std::strcspn(*variable, "="));
        if (std::ranges::none_of(settings, [&](const auto& set) { return set.starts_with(std::string(name) + '='); }))
            environment.emplace_back(*variable);
    }
    return environment;
}

// The pointers lead into the strings of `words`, which must outlive them unchanged. The null at
// the end is how the spawned program's lists are terminated.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string procFile(pid_t process, const std::string& name) {
    const std::string path = "/proc/" + (process == 0 ? std::string("self") : std::to_string(process)) + "/" + name;
    std::ifstream file(path);
    std::ostringstream text;
    // Inserting a buffer that yields no characters also sets the stream's fail bit, so an empty
    // file throws just as an absent one does.
    if (!(text << file.rdbuf()))
        throw PlaytestFailure("cannot read " + path);
    return text.str();
}

} // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& settings, Heard heard) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = environmentWith(settings);

    int ends[2] = {-1, -1};
    // Close-on-exec keeps both ends out of the programs we start. The copy that dup2 makes for the
    // chosen stream does not inherit the flag, so that one alone stays open in the child.
    if (heard != Heard::Nothing && pipe2(ends, O_CLOEXEC) != 0)
        throw PlaytestFailure(std::string("cannot make a pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (heard != Heard::Nothing)
        posix_spawn_file_actions_adddup2(&actions, ends[1], heard == Heard::Output ? STDOUT_FILENO : STDERR_FILENO);
    // This answers an error number instead of setting errno, which is why `failed` is what goes
    // into the message below.
    const int failed = posix_spawnp(&myId, program.c_str(), &actions, nullptr, pointersTo(words).data(),
                                    pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // While we held a writing end ourselves, reading would never come to the end of the stream.
    if (heard != Heard::Nothing)
        close(ends[1]);
    myPipe = ends[0];
    // With no pipe there is nothing to read: readMore() answers false at once and finish() goes
    // straight to waiting.
    myEnded = heard == Heard::Nothing;
    if (failed != 0) {
        if (myPipe >= 0)
            close(myPipe);
        throw PlaytestFailure("cannot start " + program + ": " + std::strerror(failed));
    }
}

Process::~Process() {
    // The id is tested because finish() leaves -1 there, and kill() on -1 would signal every
    // process that we may signal. The wait after the kill keeps a zombie from staying behind.
    if (myPipe >= 0)
        close(myPipe);
    if (myId > 0) {
        kill(myId, SIGKILL);
        waitpid(myId, nullptr, 0);
    }
}

// Only whole lines are searched, and each is passed over once. With "a\nready\nmo" heard and
// "ready" wanted, the line at 0 fails, the one at 2 matches, and the next call begins at 8, with
// the unfinished "mo".
bool Process::awaitLine(std::string_view wanted, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto due = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        for (std::size_t end; (end = myHeard.find('\n', myUnread)) != std::string::npos; myUnread = end + 1)
            if (std::string_view(myHeard).substr(myUnread, end - myUnread).find(wanted) != std::string_view::npos) {
                myUnread = end + 1;
                return true;
            }
        // What was already heard has been searched by now, so even a wait of 0 seconds can
        // succeed. A negative remainder must not reach readMore(), which would take it as waiting
        // without limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
        if (left <= 0 || !readMore(static_cast<int>(left)))
            return false;
    }
}

int Process::finish() {
    while (readMore(-1)) {
    }
    int status = 0;
    // The id is given up before the wait, so the destructor will not kill or wait for a process
    // that has been collected.
    if (waitpid(std::exchange(myId, -1), &status, 0) < 0)
        throw PlaytestFailure(std::string("cannot wait for a process: ") + std::strerror(errno));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Process::readMore(int milliseconds) {
    if (myEnded)
        return false;
    pollfd waiting = {.fd = myPipe, .events = POLLIN, .revents = 0};
    int ready = 0;
    // A signal that interrupts the wait is no failure, so it polls again.
    while ((ready = poll(&waiting, 1, milliseconds)) < 0 && errno == EINTR) {
    }
    if (ready < 0)
        throw PlaytestFailure(std::string("cannot wait for a process: ") + std::strerror(errno));
    if (ready == 0)
        return false;
    // poll() also reports a closed pipe as ready; read() then answers 0, which marks the end.
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(myPipe, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    if (got <= 0) {
        myEnded = true;
        return false;
    }
    myHeard.append(buffer, static_cast<std::size_t>(got));
    return true;
}

double processorSecondsIn(std::string_view stat) {
    // The program's name comes second, in brackets, and may hold spaces and brackets: the fields are counted after it.
    const std::size_t name = stat.rfind(')');
    if (name == std::string_view::npos)
        throw PlaytestFailure("not the state of a process: " + std::string(stat));
    std::istringstream fields{std::string(stat.substr(name + 1))};
    // The state and ten counts come before the user's and the system's time, in clock ticks.
    std::string skipped;
    for (int field = 0; field < 11; ++field)
        fields >> skipped;
    long user = 0;
    long system = 0;
    if (!(fields >> user >> system))
        throw PlaytestFailure("no processor times in the state of a process: " + std::string(stat));
    // At 100 ticks a second, 250 for the user and 50 for the system make 3 seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double mebibytesIn(std::string_view status, std::string_view field) {
    std::istringstream lines{std::string(status)};
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            std::istringstream figure(line.substr(field.size() + 1));
            double kibibytes = 0;
            std::string unit;
            if (figure >> kibibytes >> unit && unit == "kB")
                return kibibytes / 1024;
            break;
        }
    throw PlaytestFailure("no " + std::string(field) + " in kB in the status of a process");
}

double processorSeconds(pid_t process) {
    return processorSecondsIn(procFile(process, "stat"));
}

double mainThreadSeconds(pid_t process) {
    // The first thread's id equals the process's, so the number appears twice in the path. It has
    // to be the real id: 0 becomes "self" only in the folder's name.
    return processorSecondsIn(procFile(process, "task/" + std::to_string(process) + "/stat"));
}

double mebibytes(std::string_view field, pid_t process) {
    return mebibytesIn(procFile(process, "status"), field);
}
