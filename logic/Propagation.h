#pragma once
// What follows from one assumption by singles alone, as a player follows it on paper: a
// digit put into a cell, then every naked and hidden single that this leads to, wave after
// wave, up to a number of waves. Each digit placed remembers the one whose removals made
// it a single, so that the chain from the assumption to any conclusion can be read back.
// A single that the grid had before the assumption follows from nothing and is left out.
#include "CandidateGrid.h"
#include "CellSet.h"
#include "Step.h"

#include <array>
#include <cstdint>
#include <vector>

class Propagation {
public:
    // What the contradiction is, if the assumption leads to one: a cell without a
    // candidate, or a digit without a place in a unit.
    enum class Contradiction : uint8_t { None, EmptyCell, DigitWithoutPlace };

    // The grid before any assumption; a copy of it is where each assumption starts.
    explicit Propagation(const CandidateGrid& grid);
    // Puts the digit into the cell and follows what it leads to; once only.
    void Assume(int position, int digit, int maxWaves);

    Contradiction Found() const { return contradiction; }
    // After a digit without a place: the unit.
    int ContradictionUnit() const { return contradictionUnit; }

    // The digit placed in the cell, by the grid or by the assumption and what followed; 0 for none.
    int Value(int position) const { return values[position]; }
    // The candidates gone from the cell: taken out, or all but one when a digit was placed there.
    uint16_t Gone(int position) const { return goneDigits[position]; }
    // The cells where the assumption placed a digit or took one out.
    const CellSet& Affected() const { return affected; }

    // The chain from the assumption to the digit placed in the cell (on), or to the digit
    // taken out of it (off); the chain to a contradiction ends in the candidate that went last.
    Chain ChainTo(int position, int digit, bool bolOn) const;
    Chain ChainToContradiction() const;

private:
    struct Placement {
        uint8_t position;
        uint8_t digit;
        int8_t parent;        // the placement whose removals made this one a single; -1 for the assumption
        uint8_t viaPosition;  // the removal that did it: a candidate of this cell (naked single)
        uint8_t viaDigit;     // or this digit's last other place in the unit (hidden single)
    };
    void Place(const Placement& placement);
    // Notes a contradiction that the last wave made, or else queues the singles it made.
    void FindSingles(std::vector<Placement>& singles);
    // Of the candidates of a cell that are gone, the one that went last (0 when none went).
    int LastGoneDigit(int position) const;
    // Of the places of a digit in a unit that are gone, the one that went last (-1 when none went).
    int LastGonePlace(int unit, int digit) const;
    void AddPathTo(int placement, Chain& chain) const;

    std::array<uint16_t, 81> masks{};
    std::array<uint8_t, 81> values{};
    std::array<uint16_t, 81> goneDigits{};
    CellSet affected;
    // What changed since the last look for singles: only there can a new one be. Per unit
    // the digits that lost a place in it.
    CellSet changedCells;
    std::array<uint16_t, 27> changedDigits{};
    std::array<uint16_t, 27> placedDigits{}; // per unit, the digits placed in it
    std::array<std::array<uint8_t, 9>, 27> placesLeft; // per unit, the number of places of each digit
    std::array<uint16_t, 27> scarceDigits{};         // per unit, the digits with one place left or none
    std::array<std::array<uint8_t, 9>, 81> cause{}; // 1 + the placement that took the digit out; 0 while it is there
    std::array<int8_t, 81> placedBy{};
    std::array<Placement, 81> placements{}; // in the order they were made
    int placementCount = 0;
    Contradiction contradiction = Contradiction::None;
    int contradictionPosition = -1; // the cell left empty, or the last place of the digit
    int contradictionUnit = -1;
    int contradictionDigit = 0;
};
