/*
 * Converts between 81-character puzzle lines and clsShadow grids, checks a filled grid against a
 * puzzle, and reads a file into grids line by line. ParsePuzzle marks every digit as a given, and
 * PuzzleLine writes any value outside 1..9 as the empty character.
 */
#include "PuzzleText.h"

#include <fstream>
#include <iostream>

std::optional<clsShadow> ParsePuzzle(const std::string& line)
{
    if (line.size() != 81)
        return std::nullopt;
    clsShadow grid;
    for (int i = 0; i < 81; ++i) {
        const char c = line[i];
        // Character i goes to row i / 9 + 1 and column i % 9 + 1; i = 10 is row 2, column 2.
        clsField& field = grid.Cell(i / 9 + 1, i % 9 + 1);
        if (c >= '1' && c <= '9') {
            field.FieldValue = int16_t(c - '0');
            field.WasPreset = true;
        } else if (c != '.' && c != '0') {
            // Any other character, a blank included, rejects the whole line.
            return std::nullopt;
        }
    }
    return grid;
}

std::string PuzzleLine(const clsShadow& grid, char empty)
{
    std::string line;
    for (int i = 0; i < 81; ++i) {
        const int value = grid.Cell(i / 9 + 1, i % 9 + 1).FieldValue;
        line += value >= 1 && value <= 9 ? char('0' + value) : empty;
    }
    return line;
}

bool IsValidSolutionOf(const clsShadow& solution, const clsShadow& puzzle)
{
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const int value = solution.Cell(row, col).FieldValue;
            const int given = puzzle.Cell(row, col).FieldValue;
            // A cell fails when its value is outside 1..9, when it differs from a nonzero given,
            // or when CheckField rejects it.
            if (value < 1 || value > 9 || (given != 0 && given != value) || !solution.CheckField(row, col))
                return false;
        }
    return true;
}

bool ForEachPuzzleLine(const std::string& path, const std::function<void(int, const clsShadow&)>& take)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "sudoku-bench: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        // A trailing carriage return is removed, so lines ending in CR LF still have 81
        // characters.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Skipped lines still advance lineNumber, so the numbers reported match the file.
        if (line.empty() || line.front() == '#')
            continue;
        if (const auto puzzle = ParsePuzzle(line))
            take(lineNumber, *puzzle);
        else
            std::cout << "invalid line " << lineNumber << "\n";
    }
    return true;
}
