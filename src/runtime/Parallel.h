#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

/// Calls `work` with each number below `count`, on this thread and up to `maxThreads` in all, and waits. What it
/// throws is passed on. Only pixels and files are worked on this way: the game itself runs on one thread.
void inParallel(std::size_t count, const auto& work, std::size_t maxThreads = SIZE_MAX) {
    static const std::size_t cores = std::thread::hardware_concurrency();
    std::atomic<std::size_t> next = 0;
    const auto workOn = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min({count, maxThreads, cores}))
        others.push_back(std::async(std::launch::async, workOn));
    workOn();
    for (std::future<void>& other : others)
        other.get();
}
