#pragma once
// Wall-clock timing and peak memory for the benchmarks.

#include <sys/resource.h>

#include <chrono>

namespace kestrin::bench {

// Best of repeats runs of work, in milliseconds.
template <typename Work>
double BestMilliseconds(int repeats, Work&& work) {
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (took.count() < best) best = took.count();
    }
    return best;
}

inline double PeakMemoryMiB() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace kestrin::bench
