/*
 * Draws uniform digits from one generator, built on the first call and shared by every caller.
 */
#include "RandomDigit.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace {
std::mt19937_64& Generator()
{
    static std::mt19937_64 generator = [] {
        std::random_device device;
        const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        std::seed_seq seed{ uint64_t(device()), uint64_t(device()), ticks, ticks >> 32 };
        return std::mt19937_64(seed);
    }();
    return generator;
}
}

int16_t GetRandomDigitUpTo(int count)
{
    // A count below 1 gives 1, and a count above 9 gives 9.
    const int top = std::clamp(count, 1, 9);
    return static_cast<int16_t>(std::uniform_int_distribution<int>(1, top)(Generator()));
}

int16_t GetRandomDigit()
{
    return GetRandomDigitUpTo(9);
}

void SeedRandomDigits(uint64_t seed)
{
    // Reseeding the shared generator changes every later draw, whichever function makes it.
    Generator().seed(seed);
}
