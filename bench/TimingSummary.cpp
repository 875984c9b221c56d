/*
 * Keeps each added duration as microseconds, in the order they arrive. Each summary sorts its own
 * copy, so Add may be called in any order and between summaries.
 */
#include "TimingSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void TimingSummary::Add(std::chrono::steady_clock::duration took)
{
    micros.push_back(std::chrono::duration<double, std::micro>(took).count());
}

std::string TimingSummary::Describe() const
{
    if (micros.empty())
        return "median 0 us, p99 0 us, max 0 us";
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    // The p99 index is ceil(0.99 n) - 1: 50 runs give index 49, the slowest, and 250 runs give
    // 247; the min keeps the index inside the list.
    const size_t p99 = std::min(size_t(std::ceil(0.99 * double(sorted.size()))) - 1, sorted.size() - 1);
    char text[128];
    std::snprintf(text, sizeof text, "median %.0f us, p99 %.0f us, max %.0f us", MedianMillis() * 1000, sorted[p99],
        sorted.back());
    return text;
}

double TimingSummary::MedianMillis() const
{
    if (micros.empty())
        return 0;
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // An even count averages the two middle runs: runs of 10, 20, 30 and 90 us give 25 us,
    // returned as 0.025 ms.
    return (n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2) / 1000;
}

double TimingSummary::MaxMillis() const
{
    return micros.empty() ? 0 : *std::max_element(micros.begin(), micros.end()) / 1000;
}
