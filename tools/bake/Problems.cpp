/*
 * Collects messages from many threads under one mutex, in a set that sorts them by place and then
 * by text.
 */
#include "bake/Problems.h"

void Problems::add(const Place& place, const std::string& message) {
    const std::scoped_lock lock(myMutex);
    // The same message at the same place is kept once, however often it is added.
    myProblems.emplace(place, message);
}

bool Problems::attempt(const Place& place, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const SourceError& error) {
        add(error.place, error.what());
    } catch (const std::exception& error) {
        add(place, error.what());
    }
    return false;
}

std::vector<std::string> Problems::lines() const {
    const std::scoped_lock lock(myMutex);
    std::vector<std::string> lines;
    lines.reserve(myProblems.size());
    for (const auto& [place, message] : myProblems)
        lines.push_back(place.text() + ": " + message);
    return lines;
}
