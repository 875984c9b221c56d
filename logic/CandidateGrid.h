#pragma once
// The grid that the techniques read: per cell its digit (0 when empty) and, for an empty
// cell, its candidates as a 9-bit mask (bit d - 1 for digit d); a filled cell has no
// candidates. Cells are flat positions 0..80 in reading order, units 0..26 (GridGeometry.h).
// A copy is two small arrays.
#include "Step.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class clsShadow;

class CandidateGrid {
public:
    // Every cell empty with all nine candidates: the start for grids built by hand.
    CandidateGrid();
    // The digits 1..9 of the grid placed, every other cell empty with the digits that
    // its row, column and block leave.
    explicit CandidateGrid(const clsShadow& grid);

    int Value(int position) const { return values[position]; }
    uint16_t Candidates(int position) const { return masks[position]; }
    bool Has(int position, int digit) const { return masks[position] >> (digit - 1) & 1; }
    // Sets an empty cell's candidates, as a puzzle in progress may have them.
    void SetCandidates(int position, uint16_t mask) { masks[position] = mask; }

    // Puts the digit into the cell and takes it out of the candidates of its peers.
    void Place(int position, int digit);
    void Eliminate(int position, int digit) { masks[position] &= uint16_t(~(1u << (digit - 1))); }
    // Applies the placements and eliminations of a step and returns the step with only
    // those that changed the grid: a placement whose digit was still a candidate of its
    // empty cell, a candidate that was still there. None left when nothing changed.
    Step Apply(Step step);

    // For each unit 0..26 and digit (index digit - 1), the slots of the unit where the digit
    // is a candidate.
    using UnitDigitPlaces = std::array<std::array<uint16_t, 9>, 27>;
    UnitDigitPlaces DigitPlacesOfUnits() const;

    // The candidates `digit` of the cells that see every one of the given cells.
    std::vector<CellDigit> SeenByAll(std::initializer_list<int> positions, int digit) const;

    bool IsSolved() const;
    // True when an empty cell has no candidate left: the grid cannot be finished.
    bool IsBroken() const;
    // The 81 digits, '.' for an empty cell.
    std::string Line() const;

    bool operator==(const CandidateGrid& other) const = default;

private:
    UnitDigitPlaces MakeDigitPlacesOfUnits() const;

    std::array<uint8_t, 81> values{};
    std::array<uint16_t, 81> masks{};
};
