#pragma once
// What was worked out for one digit, kept per digit with the digit's places in the rows, for
// the techniques that look at one digit at a time and at nothing else. From one round of the
// ladder to the next most digits keep their places: their results need not be worked out again.
#include "CandidateGrid.h"
#include "Step.h"

#include <array>
#include <optional>
#include <vector>

template <class Value> class DigitCache {
public:
    // The value for the digit's places in the grid: kept when they are the same as last time
    // the digit was asked for, else made anew by make().
    template <class Make>
    const Value& Of(const CandidateGrid::UnitDigitPlaces& places, int digit, const Make& make)
    {
        Kept& kept = digits[size_t(digit - 1)];
        std::array<uint16_t, 9> rows;
        for (int row = 0; row < 9; ++row)
            rows[size_t(row)] = places[size_t(row)][size_t(digit - 1)];
        if (kept.rows != rows) {
            kept.value = make();
            kept.rows = rows;
        }
        return kept.value;
    }

private:
    struct Kept {
        std::optional<std::array<uint16_t, 9>> rows;
        Value value;
    };
    std::array<Kept, 9> digits;
};

// The steps of a technique that looks at one digit at a time, over every digit in the order of
// the digits: ofDigit(places, digit) gives those of one digit, kept in `kept`.
template <class StepsOfDigit>
std::vector<Step> StepsOfEveryDigit(
    const CandidateGrid& grid, DigitCache<std::vector<Step>>& kept, const StepsOfDigit& ofDigit)
{
    const CandidateGrid::UnitDigitPlaces places = grid.DigitPlacesOfUnits();
    std::vector<Step> steps;
    for (int digit = 1; digit <= 9; ++digit) {
        const std::vector<Step>& found = kept.Of(places, digit, [&] { return ofDigit(places, digit); });
        steps.insert(steps.end(), found.begin(), found.end());
    }
    return steps;
}
