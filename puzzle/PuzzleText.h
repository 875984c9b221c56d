#pragma once
// Puzzles as text, in and out. Read: 81 cells, '1'-'9' a digit and '.', '0', '-', '_',
// '*', 'x', 'X' an empty cell, in one line, in nine lines of nine or in a grid drawn with
// '|', '+', '-', '=' and blanks; lines starting with '#' are comments. Written: one line
// of 81 characters ('.' empty), then the same as nine lines of nine.
#include "CellDigits.h"
#include "clsShadow.h"

#include <optional>
#include <string>
#include <vector>

// What made a text not a puzzle. Lines and columns count from 1.
struct PuzzleError {
    enum class Kind { TooFewCells, TooManyCells, BadCharacter };
    Kind kind = Kind::TooFewCells;
    int intCells = 0;  // the cells found (too few / too many)
    char chrFound = 0; // the character that is neither a cell nor drawing (bad character)
    int intLine = 0;
    int intColumn = 0;

    std::string Describe() const;
};

// A text read as a puzzle: its digits, or the error.
struct PuzzleReading {
    CellDigits digits{};
    std::optional<PuzzleError> error;

    explicit operator bool() const { return !error; }
};

// The whole text as one puzzle.
PuzzleReading ReadPuzzle(const std::string& text);

// A file of puzzles, one a line: every line that is not blank and not a comment, read as
// a puzzle. A line may carry more after a ',', ';' or ':' (a solution, a count, as in
// qqwing's --csv output); the puzzle is the part before it.
struct ListedPuzzle {
    int intLine = 0;
    PuzzleReading reading;
};
std::vector<ListedPuzzle> ListPuzzles(const std::string& text);

// The board as one line of 81 characters, then as nine lines of nine, each line ended
// by a line break.
std::string WritePuzzle(const CellDigits& digits);

// The digits as one line of 81 characters, `empty` for an empty cell.
std::string PuzzleLine(const CellDigits& digits, char empty = '.');
std::string PuzzleLine(const clsShadow& grid, char empty = '.');

// The grid of a puzzle text with its digits as givens; nothing when the text is not a
// puzzle.
std::optional<clsShadow> ParsePuzzle(const std::string& text);

// True when the grid is a full, valid Sudoku that keeps every given of the puzzle.
bool IsValidSolutionOf(const clsShadow& solution, const clsShadow& puzzle);
