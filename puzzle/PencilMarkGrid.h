#pragma once
// The board as a pencil-mark grid, the form other Sudoku programs exchange a game in
// progress: each cell's digit, or the digits the player noted for an empty cell (all nine
// where none are noted), in boxes drawn with . - | : + and '. The program's reader reads
// it back as the puzzle of the cells holding one digit.
#include "CellDigits.h"
#include "CellMarks.h"

#include <string>

std::string WritePencilMarkGrid(const CellDigits& digits, const CellMarks& marks);
