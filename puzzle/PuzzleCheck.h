#pragma once
// The check of a puzzle's givens: exactly one solution, none (and which single changed
// given would leave exactly one), or several (and where two of them differ). Cells are
// addressed by their index 10 x row + column.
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
    std::vector<GivenChange> changes; // None: each change that leaves exactly one solution, in reading order
    std::vector<int> cells;           // Several: the cells where two solutions differ, in reading order
};

PuzzleVerdict CheckPuzzle(const CellDigits& givens);
