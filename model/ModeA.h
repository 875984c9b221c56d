#pragma once
// Mode A on one grid, pass by pass. A pass fills, in reading order, every empty cell
// that is not a given and has exactly one candidate; a digit filled early in a pass
// already counts for the cells after it. Between passes the unit masks and the open
// cells are kept, and a pass tests only the cells whose row, column or square changed
// since they were last tested: the others would give the same answer again. The grid
// must not be changed by anything else while a ModeA works on it.
#include "CellSet.h"
#include "GridGeometry.h"
#include "UnitMasks.h"
#include "clsShadow.h"

class ModeA {
public:
    // What Mode A knows of a grid at rest, after a pass that filled nothing.
    struct Rest {
        UnitMasks masks;
        CellSet open; // empty cells that are not givens
    };

    // Every open cell is tested in the first pass.
    explicit ModeA(clsShadow& grid);
    // A grid that was at rest and has since received one digit in `placedCell`:
    // only the cells around it are tested again.
    ModeA(clsShadow& grid, const Rest& atRest, int placedCell);

    // One pass; true when it filled at least one cell. With bolOnlyOne the pass stops
    // after the first cell it fills.
    bool Pass(bool bolOnlyOne = false);

    // True once a tested cell had no candidate left. Such a cell can never be filled,
    // so the grid can no longer be finished, whatever further passes do.
    bool Contradicted() const { return contradicted; }

    // The digits of every row, column and square of the grid as it now is.
    const UnitMasks& Masks() const { return rest.masks; }
    // The state after the last pass; at rest when that pass filled nothing.
    const Rest& State() const { return rest; }

private:
    clsShadow* grid;
    Rest rest;
    CellSet toTest;
    bool contradicted = false;
};
