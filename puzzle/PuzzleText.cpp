#include "PuzzleText.h"

#include <algorithm>
#include <string_view>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsDigit(char c) { return c >= '1' && c <= '9'; }
bool IsEmptyMark(char c) { return c == '.' || c == '0' || c == '_' || c == '*' || c == 'x' || c == 'X'; }
bool IsDrawing(char c) { return IsBlank(c) || c == '|' || c == '+' || c == '='; }

// The lines of a text, without their line breaks, numbered from 1.
template <typename Visit> void ForEachLine(std::string_view text, Visit visit)
{
    int number = 1;
    for (size_t start = 0; start <= text.size(); ++number) {
        const size_t end = std::min(text.find('\n', start), text.size());
        visit(number, text.substr(start, end - start));
        start = end + 1;
    }
}

// A line that holds no cells to read: blank, or a comment.
bool IsSkipped(std::string_view line)
{
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos || line[first] == '#';
}

// One line of a puzzle text. A line with a digit or an empty mark other than '-' is a
// line of cells, and each '-' in it is an empty cell too; a line of nothing but '-' and
// drawing is a separator, unless the puzzle only adds up with its dashes as cells. A
// '*' next to a '-' in a line without digits is the corner of a rule ("*-----*").
// The line's cells are collected as it is read, so that what is counted is what is
// filled in.
struct ScannedLine {
    std::vector<uint8_t> cells; // every digit, empty mark and '-' of the line, in order
    int dashes = 0;
    bool crossed = false; // holds '+', '=' or corners, which only separators do

    bool HoldsCells() const { return int(cells.size()) > dashes; }
    // A dash-only line that reads as a row of nine or a whole puzzle of empty cells.
    bool CouldBeEmptyCells() const { return !HoldsCells() && !crossed && (dashes == 9 || dashes == 81); }
};

// True when the line's only cells are stars that stand next to a dash.
bool IsRuleWithCorners(std::string_view line)
{
    bool corners = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '*')
            continue;
        if (!(i > 0 && line[i - 1] == '-') && !(i + 1 < line.size() && line[i + 1] == '-'))
            return false;
        corners = true;
    }
    return corners && std::none_of(line.begin(), line.end(), [](char c) { return IsDigit(c) || (IsEmptyMark(c) && c != '*'); });
}

PuzzleError BadCharacter(char found, int line, int column)
{
    PuzzleError error;
    error.kind = PuzzleError::Kind::BadCharacter;
    error.chrFound = found;
    error.intLine = line;
    error.intColumn = column;
    return error;
}
}

std::string PuzzleError::Describe() const
{
    switch (kind) {
    case Kind::TooFewCells:
        return std::to_string(intCells) + " cells, fewer than the 81 of a puzzle";
    case Kind::TooManyCells:
        return std::to_string(intCells) + " cells, more than the 81 of a puzzle";
    case Kind::BadCharacter:
        break;
    }
    return std::string("'") + chrFound + "' in line " + std::to_string(intLine) + ", column "
        + std::to_string(intColumn) + " is neither a cell nor part of a drawn grid";
}

PuzzleReading ReadPuzzle(const std::string& text)
{
    PuzzleReading reading;
    std::vector<ScannedLine> lines;
    ForEachLine(text, [&](int number, std::string_view line) {
        if (reading.error || IsSkipped(line))
            return;
        ScannedLine scanned;
        const bool corners = IsRuleWithCorners(line);
        scanned.crossed = corners;
        for (size_t column = 0; column < line.size(); ++column) {
            const char c = line[column];
            if (c == '*' && corners)
                continue;
            if (IsDigit(c))
                scanned.cells.push_back(uint8_t(c - '0'));
            else if (IsEmptyMark(c))
                scanned.cells.push_back(0);
            else if (c == '-') {
                scanned.cells.push_back(0);
                ++scanned.dashes;
            } else if (c == '+' || c == '=')
                scanned.crossed = true;
            else if (!IsDrawing(c)) {
                reading.error = BadCharacter(c, number, int(column) + 1);
                return;
            }
        }
        lines.push_back(std::move(scanned));
    });
    if (reading.error)
        return reading;

    const auto cellsOf = [&](bool dashRowsAreCells) {
        std::vector<uint8_t> cells;
        for (const ScannedLine& line : lines)
            if (line.HoldsCells() || (dashRowsAreCells && line.CouldBeEmptyCells()))
                cells.insert(cells.end(), line.cells.begin(), line.cells.end());
        return cells;
    };
    std::vector<uint8_t> cells = cellsOf(false);
    if (cells.size() != reading.digits.size()) {
        std::vector<uint8_t> withDashRows = cellsOf(true);
        if (withDashRows.size() == reading.digits.size())
            cells = std::move(withDashRows);
    }
    if (cells.size() != reading.digits.size()) {
        PuzzleError error;
        error.kind = cells.size() < reading.digits.size() ? PuzzleError::Kind::TooFewCells : PuzzleError::Kind::TooManyCells;
        error.intCells = int(cells.size());
        reading.error = error;
        return reading;
    }
    std::copy(cells.begin(), cells.end(), reading.digits.begin());
    return reading;
}

std::vector<ListedPuzzle> ListPuzzles(const std::string& text)
{
    std::vector<ListedPuzzle> puzzles;
    ForEachLine(text, [&](int number, std::string_view line) {
        if (IsSkipped(line))
            return;
        ListedPuzzle listed{ number, ReadPuzzle(std::string(line.substr(0, line.find_first_of(",;:")))) };
        if (listed.reading.error && listed.reading.error->kind == PuzzleError::Kind::BadCharacter)
            listed.reading.error->intLine = number;
        puzzles.push_back(listed);
    });
    return puzzles;
}

std::string PuzzleLine(const CellDigits& digits, char empty)
{
    std::string line;
    for (const uint8_t digit : digits)
        line += digit != 0 ? char('0' + digit) : empty;
    return line;
}

std::string PuzzleLine(const clsShadow& grid, char empty)
{
    return PuzzleLine(DigitsOf(grid), empty);
}

std::string WritePuzzle(const CellDigits& digits)
{
    const std::string line = PuzzleLine(digits);
    std::string text = line + "\n";
    for (int row = 0; row < 9; ++row)
        text += line.substr(9 * row, 9) + "\n";
    return text;
}

std::optional<clsShadow> ParsePuzzle(const std::string& text)
{
    const PuzzleReading reading = ReadPuzzle(text);
    if (!reading)
        return std::nullopt;
    return GridOf(reading.digits);
}

bool IsValidSolutionOf(const clsShadow& solution, const clsShadow& puzzle)
{
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const int value = solution.Cell(row, col).FieldValue;
            const int given = puzzle.Cell(row, col).FieldValue;
            if (value < 1 || value > 9 || (given != 0 && given != value) || !solution.CheckField(row, col))
                return false;
        }
    return true;
}
