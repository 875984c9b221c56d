#pragma once
// Puzzles as text, in and out. Read (UTF-8): 81 cells, '1'-'9' a digit and '.', '0', '-',
// '_', '*', 'x', '?' an empty cell, as players and other programs write them (the forms
// are listed at ReadPuzzle). Written: one line of 81 characters ('.' empty), then the
// same as nine lines of nine; the reader takes that as one puzzle.
#include "CellDigits.h"
#include "Sentence.h"
#include "clsShadow.h"

#include <optional>
#include <string>
#include <vector>

// What made a text not a puzzle. Lines count from 1, columns count characters from 1.
struct PuzzleError {
    enum class Kind { TooFewCells, TooManyCells, BadCharacter };
    Kind kind = Kind::TooFewCells;
    int intCells = 0;     // the cells found (too few / too many)
    std::string strFound; // the character that is neither a cell nor drawing, in UTF-8;
                          // "U+0007" for one that cannot be shown (bad character)
    int intLine = 0;
    int intColumn = 0;

    // What is wrong, in German ("Zu wenige Felder: 80 von 81"), its template first so
    // that a window can translate it before filling in.
    Sentence Reason() const;
};

// Every template that PuzzleError::Reason uses: the texts that a translation has to know.
std::vector<std::string> PuzzleTexts();

// A text read as a puzzle: its digits, or the error.
struct PuzzleReading {
    CellDigits digits{};
    std::optional<PuzzleError> error;

    explicit operator bool() const { return !error; }
};

// The whole text as one puzzle; several forms of the same puzzle in it (the one line and
// the nine lines that WritePuzzle gives) count once. Read line by line:
// - cells in one line, in nine lines of nine, one a line, or in a grid drawn with blanks,
//   '|', '+', '-', '=' or Unicode box drawing ("┌─┬", "╔═╦", "│"); a line of nothing but
//   dashes and drawing is a rule, unless the puzzle only adds up with its dashes as empty
//   cells; corners '*', '.', ':', '\'' next to a dash belong to the rule;
// - cells in fields separated by ',', ';' or tabs (spreadsheets, HTML tables), or by
//   vertical bars, nine or 81 fields a line: an empty field is an empty cell;
// - pencil marks: nine groups of digits a line, a group of one digit is a given;
// - one cell a line from a spreadsheet column, 81 lines, where an empty line is an empty cell;
// - blanks include non-breaking ones and the byte-order mark; lines starting with '#' are
//   comments; a label up to a ':' before the cells ("Puzzle:", "1:") and any words before
//   a line of 81 cells are left out, and so is what follows a blank, ',', ';', ':' or '#'
//   after the 81 cells of a line (a rating, a comment, a solution).
PuzzleReading ReadPuzzle(const std::string& text);

// Every puzzle of a text, as ReadPuzzle reads it, with the line where it starts: a puzzle
// in a line of its own, or lines of at most nine cells each (a grid) taken together until
// they hold 81 cells. A line with a character that is neither a cell nor drawing is an
// error of its own, and so is a line of more than nine cells that are not 81.
struct ListedPuzzle {
    int intLine = 0;
    PuzzleReading reading;
};
std::vector<ListedPuzzle> ListPuzzles(const std::string& text);

// What a pasted or opened text offers the player: the whole text when it is one puzzle,
// else every puzzle read from it, each once, in the order of the text; when there is
// none, why the whole text is not a puzzle.
struct PuzzleOffer {
    std::vector<CellDigits> colPuzzles;
    PuzzleError error;
};
PuzzleOffer OfferedPuzzles(const std::string& text);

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
