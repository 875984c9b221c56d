#pragma once
// Counts the solutions of a grid up to a limit (a uniqueness test is a count with limit
// 2). Only the digits 1 to 9 of the grid count as given; a grid whose digits already
// break a rule has no solution. Fills naked and hidden singles, then guesses depth-first
// in the open cell with the fewest candidates; candidates are 9-bit masks per cell.
#include "clsShadow.h"

int CountSolutions(const clsShadow& grid, int limit);
