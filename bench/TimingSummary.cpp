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
    const auto at = [&](double fraction) {
        const size_t index = size_t(std::ceil(fraction * double(sorted.size()))) - 1;
        return sorted[std::min(index, sorted.size() - 1)];
    };
    const size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    char text[128];
    std::snprintf(text, sizeof text, "median %.0f us, p99 %.0f us, max %.0f us", median, at(0.99), sorted.back());
    return text;
}
