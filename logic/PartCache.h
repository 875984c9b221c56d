#pragma once
// What was worked out for one part of the grid, a digit or a unit, kept with the nine masks
// it rests on: a digit's places in the rows, or a unit's candidates in its cells. For the
// techniques that look at one digit or one unit at a time and at nothing else: from one round
// of the ladder to the next most digits and units stay as they were, and what was found
// there need not be worked out again.
#include "CandidateGrid.h"
#include "GridGeometry.h"
#include "Step.h"

#include <array>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

using PartKey = std::array<uint16_t, 9>;

template <class Value, size_t Parts> class PartCache {
public:
    // The value of the part: kept when its key is the same as last time the part was asked
    // for, else made anew by make().
    template <class Make> const Value& Of(size_t part, const PartKey& key, const Make& make)
    {
        Kept& kept = parts[part];
        if (kept.key != key) {
            kept.value = make();
            kept.key = key;
        }
        return kept.value;
    }

private:
    struct Kept {
        std::optional<PartKey> key;
        Value value{};
    };
    std::array<Kept, Parts> parts;
};

template <class Value> using DigitCache = PartCache<Value, 9>;
template <class Value> using UnitCache = PartCache<Value, 27>;

// The key of a digit: its places in the nine rows.
inline PartKey DigitKey(const CandidateGrid::UnitDigitPlaces& places, int digit)
{
    PartKey rows;
    for (size_t row = 0; row < 9; ++row)
        rows[row] = places[row][size_t(digit - 1)];
    return rows;
}

// The key of a unit: the candidates of its nine cells.
inline PartKey UnitKey(const CandidateGrid& grid, int unit)
{
    PartKey candidates;
    for (size_t slot = 0; slot < 9; ++slot)
        candidates[slot] = grid.Candidates(UnitCells[unit][slot]);
    return candidates;
}

// What a technique that looks at one digit at a time finds (its steps, or what they are made
// from), over every digit in the order of the digits: ofDigit(places, digit) gives what is
// kept of one digit in `kept`, and pick(what is kept) the list of what it finds there. When
// two finders keep what they find together, each picks its own list.
template <class Kept, class KeptOfDigit, class Pick = std::identity>
auto StepsOfEveryDigit(
    const CandidateGrid& grid, DigitCache<Kept>& kept, const KeptOfDigit& ofDigit, const Pick& pick = {})
{
    const CandidateGrid::UnitDigitPlaces places = grid.DigitPlacesOfUnits();
    std::remove_cvref_t<std::invoke_result_t<const Pick&, const Kept&>> steps;
    for (int digit = 1; digit <= 9; ++digit) {
        const auto& found = std::invoke(
            pick, kept.Of(size_t(digit - 1), DigitKey(places, digit), [&] { return ofDigit(places, digit); }));
        steps.insert(steps.end(), found.begin(), found.end());
    }
    return steps;
}

// The same for a technique that looks at one unit at a time: ofUnit(unit) gives those of one.
template <class StepsOfUnit>
std::vector<Step> StepsOfEveryUnit(
    const CandidateGrid& grid, UnitCache<std::vector<Step>>& kept, const StepsOfUnit& ofUnit)
{
    std::vector<Step> steps;
    for (int unit = 0; unit < UnitCount; ++unit) {
        const std::vector<Step>& found = kept.Of(size_t(unit), UnitKey(grid, unit), [&] { return ofUnit(unit); });
        steps.insert(steps.end(), found.begin(), found.end());
    }
    return steps;
}
