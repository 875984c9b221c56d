#pragma once
// A puzzle or a solution as 81 digits in reading order (row 1 column 1 first, then
// row 1 column 2, ...); 0 is an empty cell. The compact form that puzzle texts, the
// solution counter and the check pass around; a grid converts to and from it.
#include "GridGeometry.h"
#include "clsShadow.h"

#include <array>
#include <cstdint>

using CellDigits = std::array<uint8_t, 81>;

// The grid's digits 1 to 9; an empty cell and any other value give 0.
CellDigits DigitsOf(const clsShadow& grid);

// A new grid that holds the digits as givens.
clsShadow GridOf(const CellDigits& digits);
