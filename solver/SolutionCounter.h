#pragma once
// Counts the solutions of a puzzle up to a limit (a uniqueness test is a count with limit
// 2) and keeps the solutions it finds. Only the digits 1 to 9 count as given; givens
// that already break a rule leave no solution. Depth first, in place, with the digits of
// each row, column and square as 9-bit masks: each step fills a cell with a single
// candidate, else a digit that only one cell of a unit can take, else tries the
// candidates of a cell with the fewest.
#include "CellDigits.h"
#include "clsShadow.h"

#include <vector>

// The number of solutions, at most `limit`; `found`, when given, receives them in the
// order the search meets them.
int CountSolutions(const CellDigits& puzzle, int limit, std::vector<CellDigits>* found = nullptr);
int CountSolutions(const clsShadow& grid, int limit);
