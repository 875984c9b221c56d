#pragma once
// Counts the solutions of a puzzle up to a limit (a uniqueness test is a count with limit
// 2) and keeps the solutions it finds. Only the digits 1 to 9 count as given; givens
// that already break a rule leave no solution. Candidates are 9-bit masks per cell; each
// step places every naked and hidden single before it guesses in a cell with the fewest
// candidates.
#include "CellDigits.h"
#include "clsShadow.h"

#include <vector>

// The number of solutions, at most `limit`; `found`, when given, receives them in the
// order the search meets them.
int CountSolutions(const CellDigits& puzzle, int limit, std::vector<CellDigits>* found = nullptr);
int CountSolutions(const clsShadow& grid, int limit);
