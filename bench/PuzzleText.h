#pragma once
// Puzzles as one line of 81 characters: '1'-'9' a given, '.' or '0' an empty cell.
#include "clsShadow.h"

#include <memory>
#include <optional>
#include <string>

// The grid of a puzzle line with its digits as givens; nothing when the line is not a puzzle.
std::optional<clsShadow> ParsePuzzle(const std::string& line);

// The grid's 81 values as digits, '.' for an empty cell.
std::string PuzzleLine(const clsShadow& grid, char empty = '.');

// True when the grid is a full, valid Sudoku that keeps every given of the puzzle.
bool IsValidSolutionOf(const clsShadow& solution, const clsShadow& puzzle);
