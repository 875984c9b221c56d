#pragma once
// The program's one source of random digits: a process-wide generator, seeded once
// from the clock and the system's random device, so that many draws within one tick
// of the clock never repeat a sequence. Tests can pin the seed.
#include <cstdint>

// A whole number from 1 to 9, each with the same chance.
int16_t GetRandomDigit();

// A whole number from 1 to min(count, 9), each with the same chance: the same as drawing
// GetRandomDigit until the draw is not greater than count.
int16_t GetRandomDigitUpTo(int count);

// Restarts the generator from a fixed seed, so that a run can be repeated.
void SeedRandomDigits(uint64_t seed);
