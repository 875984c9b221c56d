#pragma once
// A Sudoku grid: 9 rows of 9 cells, Rows(r).Fields(c) for row and column 1 to 9.
// A cell index is 10 x row + column; a cell value of 0 is an empty cell. The grid is
// one flat block of 81 small cells in reading order (value, candidate mask, given
// mark: 6 bytes each), so that a copy is a single allocation and no row or cell lives
// on its own; the rule tests and Mode A work through digit masks per row, column and
// square, computed from the cells whenever they are needed.
#include "GuessKeys.h"
#include "clsRow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CellSource;
class MessageService;

class clsShadow {
public:
    // The row 1..9; any other index throws std::out_of_range.
    clsRow Rows(int RowIndex);
    clsConstRow Rows(int RowIndex) const;

    // Where the backtracking search tried a digit in this grid: 0 when it never did,
    // 10 when it found no cell to try.
    int16_t myProposalRow = 0;
    int16_t myProposalCol = 0;

    // --- Counting, filling from the board, diagnostics ---
    int32_t SetCount() const;          // cells holding a value greater than 0
    int32_t PossibilityCount() const;  // total length of all 81 candidate lists
    // Warns about very few digits (fewer than 8); true when the player goes on.
    bool CountPresetNumbers(MessageService& messages) const;
    // Fills a new grid from the board's texts and tags.
    void LoadFormValues(const CellSource& board);
    // The diagnostic dump: 11 lines, the digits row by row with separators.
    std::string VisualizeText() const;
    // Writes the dump to "visualize.txt" and shows it with the given viewer (by default
    // the desktop's text viewer); the file is removed when the program ends.
    using TextViewer = std::function<void(const std::string& path)>;
    void Visualize(const TextViewer& viewer = {}) const;

    // --- Rule checks and candidates ---
    // True when exactly one cell of the row / column / square holds the cell's value.
    bool CheckHorizontal(int16_t intRow, int16_t intCol) const;
    bool CheckVertical(int16_t intRow, int16_t intCol) const;
    bool CheckSquare(int16_t intReqRow, int16_t intReqCol) const;
    bool CheckField(int16_t intRow, int16_t intCol) const;
    // Recomputes one cell's candidates and leaves it empty; with bolDoOnlyIf0 a cell
    // that holds a value is left alone.
    void CheckPossibilities(int16_t intRow, int16_t intCol, bool bolDoOnlyIf0);
    // CheckPossibilities(row, column, true) for every cell; the masks, when given,
    // must be those of the grid as it is. Returns what the fresh lists show.
    struct EmptyCells {
        int32_t lngEmpty = 0;             // cells holding 0
        int32_t lngWithoutCandidates = 0; // of those, cells whose list is empty
        GuessKeys keys;                   // for SurveyGuess() of the grid with its fresh lists
    };
    EmptyCells CheckAllPossibilities();
    EmptyCells CheckAllPossibilities(const class UnitMasks& masks);
    // One pass of Mode A: fills every empty, not given cell that has a single candidate.
    bool CheckSingle(bool bolOnlyOne);
    // Empties lngQuantity filled cells, at random or in reading order.
    void DeleteNumbers(int32_t lngQuantity, bool bolRandomized);

    // --- Guess ordering ---
    // The smallest remaining candidate of an empty cell with the fewest candidates
    // (random among the first nine such cells), taken out of its list; 0 and 10/10
    // when no empty cell has a candidate.
    int32_t GetFirstAvailable(int16_t& intRow, int16_t& intCol);
    // GetFirstAvailable in two steps, for a caller that wants the candidate count of
    // the grid in between: look at the grid, then take the guess. Nothing may change
    // the grid between the two.
    GuessSurvey SurveyGuess() const;
    int32_t TakeGuess(const GuessSurvey& survey, int16_t& intRow, int16_t& intCol);

    // Sort items "<count>_<row><column>": sort by count, keeping the order of equals.
    static void SortPossibilites(std::vector<std::string>& colSort);
    static int32_t SortStrip(const std::string& strStrip);
    // Keeps the items with the first item's count and returns one of them at random.
    static std::string GetSortItem(std::vector<std::string>& colSort);

    // Unchecked access for the inner loops: row and column 1..9, or the flat position
    // 0..80 in reading order.
    clsField& Cell(int row, int col) { return fields_[9 * (row - 1) + col - 1]; }
    const clsField& Cell(int row, int col) const { return fields_[9 * (row - 1) + col - 1]; }
    clsField& At(int cell) { return fields_[cell]; }
    const clsField& At(int cell) const { return fields_[cell]; }

private:
    std::array<clsField, 81> fields_{};
};

// The search holds up to 82 grids at a time; each stays small and self-contained.
static_assert(sizeof(clsShadow) < 1024, "a grid must stay under 1 KiB");
