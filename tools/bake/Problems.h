#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

/// A line of a source file, which is named relative to the assets folder.
struct Place {
    std::string file;
    int line = 1;

    std::string text() const { return file + ":" + std::to_string(line); }

    friend bool operator<(const Place& a, const Place& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    }
};

/// What is thrown at a broken source.
struct SourceError : std::runtime_error {
    SourceError(Place where, const std::string& message) : runtime_error(message), place(std::move(where)) {}

    Place place;
};

/// Gathers what is wrong with the sources, so that one bake reports all of it. Any thread may add to it.
class Problems {
public:
    void add(const Place& place, const std::string& message);

    /// Runs `work` and answers whether it came through. What it throws is noted: a SourceError at its own place,
    /// anything else at `place`.
    bool attempt(const Place& place, const std::function<void()>& work);

    /// Each as "file:line: message", in order of place.
    std::vector<std::string> lines() const;

private:
    mutable std::mutex myMutex;
    std::set<std::pair<Place, std::string>> myProblems;
};
