#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

/// Calls `work` with each number below `count`, on every core, and waits. It must not throw.
void inParallel(std::size_t count, const auto& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        });
    }
}
