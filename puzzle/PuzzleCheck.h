#pragma once
// The check of a puzzle's givens: exactly one solution, none or several, and then which
// single changed given would leave exactly one and, for several, where two of them
// differ. Cells are addressed by their index 10 x row + column.
#include "CellDigits.h"

#include <vector>

// A given changed to another digit.
struct GivenChange {
    int intCell = 0;
    int intDigit = 0;

    bool operator==(const GivenChange&) const = default;
};

struct PuzzleVerdict {
    enum class Kind { Unique, None, Several };
    Kind kind = Kind::None;
    CellDigits solution{};            // Unique: the one solution
    std::vector<GivenChange> changes; // None, Several: each change that leaves exactly one solution, in reading order
    std::vector<int> cells;           // Several: the cells where two solutions differ, in reading order
};

PuzzleVerdict CheckPuzzle(const CellDigits& givens);
