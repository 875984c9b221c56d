#pragma once
// One instance of a technique on a grid, as data: what proves it (cells, units, digits)
// and what follows from it (digits placed, candidates removed). Cells are written
// 10 x row + column (11..99); rows, columns and blocks are numbered 1..9, block 1 top
// left and block 9 bottom right in reading order. Lists are in reading order, except:
// the cells of a single are its target, then the filled cells that prove it; the cells
// of a wing are the pivot, the pincer with x and z and the pincer with y and z, its
// digits x, y and z, and z is the digit that goes; the cells of a Skyscraper or 2-String
// Kite are the two far ends of its links, then the two near ends; the cells of a W-Wing are
// its two cells with the same two candidates, then the ends of the strong link that see the
// first and the second, its digits the linked one, then the one that goes; the cells of
// remote pairs and of a colour trap or wrap are those of its chain, from start to end. The
// units of a fish are its base lines, then its cover lines, and for a finned or sashimi
// fish the fin's block; the cells of a unique
// rectangle are its corners with only its two digits x and y, then the others (type 3
// adds the cells of its subset), its digits x and y (type 3 then its subset's digits,
// type 2 the extra digit z; type 4 the digit held in the unit first, then the one that
// goes); the cells of a hidden rectangle are its corner with only x and y, the opposite
// corner's neighbours in its row and in its column, then the opposite corner, its digits
// x (held in that row and column) and y (which goes); the cells of a chain technique
// are those of its chain (Step::chains) in chain order, each once, and its digits the
// digit of the chain's start and, when the end's differs, the end's. An ALS-XZ has the cells
// of its set A, then those of B (each in reading order), the units of A and B, its digits
// x and z, and each set as a chain of one group node "z is in one of these cells". A
// forcing chain has the cells and the digits it tries (a cell and its candidates, or the
// places of a digit in its unit, with the unit), one chain per case from its assumption
// to the conclusion; a case that contradicts itself is a step with that one cell, digit
// and chain, whose last node empties a cell or takes a digit's last place in a unit,
// that unit then added last to the units.
#include "Technique.h"

#include <vector>

struct Unit {
    enum class Kind : uint8_t { Row, Column, Block };
    Kind kind;
    int number; // 1..9
};

// A digit in a cell: a placement, or a candidate that goes.
struct CellDigit {
    int cell;
    int digit;
};

// One node of a chain: a digit in a cell, or in a group of cells of one unit, and whether
// the chain's reasoning puts the digit there (on) or takes it out (off).
struct ChainNode {
    std::vector<int> cells;
    int digit;
    bool bolOn;
};
using Chain = std::vector<ChainNode>;

struct Step {
    Technique technique;
    std::vector<int> cells;    // the cells that prove it
    std::vector<Unit> units;   // the units that prove it, in the order the technique reads them
    std::vector<int> digits;   // the digits it reasons about
    std::vector<CellDigit> placements;
    std::vector<CellDigit> eliminations;
    std::vector<Chain> chains = {}; // a chain technique's chains, each from its start to its end
};
