#pragma once
// Puzzles as one line of 81 characters: '1'-'9' a given, '.' or '0' an empty cell.
#include "clsShadow.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The grid of a puzzle line with its digits as givens; nothing when the line is not a puzzle.
std::optional<clsShadow> ParsePuzzle(const std::string& line);

// The grid's 81 values as digits, '.' for an empty cell.
std::string PuzzleLine(const clsShadow& grid, char empty = '.');

// True when the grid is a full, valid Sudoku that keeps every given of the puzzle.
bool IsValidSolutionOf(const clsShadow& solution, const clsShadow& puzzle);

// Calls take(line number, puzzle) for every puzzle line of a file; empty lines and lines
// that start with '#' are skipped, a line that is no puzzle is told on standard output
// as "invalid line N". False, with a message on standard error, when the file cannot be read.
bool ForEachPuzzleLine(const std::string& path, const std::function<void(int, const clsShadow&)>& take);
