#pragma once
// Work on many independent items spread over the machine's cores: each thread takes the
// next item not yet taken, so a slow item does not hold up the others.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// Calls work(i) once for each i in 0 .. count - 1, on up to one thread per core, and
// returns when all calls are done. work must be safe to call from several threads at once.
template <class Work> void ForEachInParallel(size_t count, const Work& work)
{
    std::atomic<size_t> next{ 0 };
    const auto take = [&] {
        for (size_t item = next++; item < count; item = next++)
            work(item);
    };
    const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), count);
    std::vector<std::jthread> helpers;
    for (size_t helper = 1; helper < threads; ++helper)
        helpers.emplace_back(take);
    take();
}
