#pragma once
// Collects the time of each run and describes them as "median U us, p99 P us, max M us".
#include <chrono>
#include <string>
#include <vector>

class TimingSummary {
public:
    void Add(std::chrono::steady_clock::duration took);
    size_t Count() const { return micros.size(); }
    std::string Describe() const;
    // The median and the longest run in milliseconds, 0 when there was none.
    double MedianMillis() const;
    double MaxMillis() const;

private:
    std::vector<double> micros;
};
