// Unique rectangles, types 1 to 4, and hidden rectangles: four empty cells in two rows,
// two columns and two blocks with two digits x and y among the candidates of each. Were
// the four cells x and y only, swapping the two digits in them would give a second
// solution; on a puzzle with exactly one solution that pattern cannot come about, and
// whatever would bring it about goes.
#include "Covers.h"
#include "DigitMasks.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "LastGridCache.h"
#include "StepNumbering.h"

#include <algorithm>

namespace {
struct Rectangle {
    std::array<int, 4> corners; // positions in reading order: two in the upper row, two in the lower
    uint16_t x;                 // the two digits, as bits, x the lower
    uint16_t y;
    unsigned plain;             // the corners whose candidates are x and y only, as bits 0..3
};

// Corner i shares its row with corner i ^ 1, its column with corner i ^ 2; 3 - i is opposite.
int RowMate(int corner) { return corner ^ 1; }
int ColumnMate(int corner) { return corner ^ 2; }
int Opposite(int corner) { return 3 - corner; }

// Each of the two digits as the one that a unit holds in the rectangle, with the other as
// the one that goes.
std::array<std::pair<uint16_t, uint16_t>, 2> BothWays(const Rectangle& rectangle)
{
    return { { { rectangle.x, rectangle.y }, { rectangle.y, rectangle.x } } };
}

// The corners whose candidates are x and y only, as bits 0..3.
unsigned PlainCorners(const CandidateGrid& grid, const std::array<int, 4>& corners, uint16_t xy)
{
    unsigned plain = 0;
    for (int corner = 0; corner < 4; ++corner)
        if (grid.Candidates(corners[corner]) == xy)
            plain |= 1u << corner;
    return plain;
}

// The pairs of digits of all four corners that a corner has as its only two candidates, each
// once, by their lower digit, then by the higher.
std::vector<uint16_t> CornerPairs(const CandidateGrid& grid, const std::array<int, 4>& corners, uint16_t common)
{
    std::vector<uint16_t> pairs;
    for (const int corner : corners) {
        const uint16_t pair = grid.Candidates(corner);
        if (DigitCount(pair) == 2 && (pair & ~common) == 0 && std::ranges::find(pairs, pair) == pairs.end())
            pairs.push_back(pair);
    }
    std::ranges::sort(pairs, {}, [](uint16_t pair) { return std::pair(pair & -pair, pair); });
    return pairs;
}

// Every rectangle of empty cells in two rows, two columns and two blocks with a corner that
// has only two candidates, once for each such pair of digits that all four corners have
// (by x, then y): each of the patterns has such a corner.
std::vector<Rectangle> RectanglesOf(const CandidateGrid& grid)
{
    std::vector<Rectangle> rectangles;
    for (int row1 = 0; row1 < 9; ++row1)
        for (int row2 = row1 + 1; row2 < 9; ++row2) {
            std::array<uint16_t, 9> both; // per column, the digits both rows' cells have (a filled cell has none)
            for (int column = 0; column < 9; ++column)
                both[size_t(column)] = grid.Candidates(9 * row1 + column) & grid.Candidates(9 * row2 + column);
            for (int column1 = 0; column1 < 9; ++column1) {
                if (DigitCount(both[size_t(column1)]) < 2)
                    continue;
                for (int column2 = column1 + 1; column2 < 9; ++column2) {
                    if ((row1 / 3 == row2 / 3) == (column1 / 3 == column2 / 3))
                        continue; // one block, or four
                    const uint16_t common = both[size_t(column1)] & both[size_t(column2)];
                    if (DigitCount(common) < 2)
                        continue;
                    const std::array<int, 4> corners{ 9 * row1 + column1, 9 * row1 + column2, 9 * row2 + column1,
                        9 * row2 + column2 };
                    for (const uint16_t pair : CornerPairs(grid, corners, common))
                        rectangles.push_back({ corners, uint16_t(pair & -pair), uint16_t(pair & (pair - 1)),
                            PlainCorners(grid, corners, pair) });
                }
            }
        }
    return rectangles;
}

// The same, listed once per grid: the five finders look at the rectangles of the same
// grid one after another.
const std::vector<Rectangle>& KeptRectanglesOf(const CandidateGrid& grid)
{
    thread_local LastGridCache<std::vector<Rectangle>> kept;
    return kept.Of(grid, RectanglesOf);
}

// Calls found(rectangle) for each of them.
template <class Found> void ForEachRectangle(const CandidateGrid& grid, const Found& found)
{
    for (const Rectangle& rectangle : KeptRectanglesOf(grid))
        found(rectangle);
}

// The corners' cells: the plain ones, then the others, each in reading order.
std::vector<int> CornerCells(const Rectangle& rectangle, unsigned plain)
{
    std::vector<int> cells;
    for (const bool wanted : { true, false })
        for (int corner = 0; corner < 4; ++corner)
            if (bool(plain >> corner & 1) == wanted)
                cells.push_back(CellIndex(rectangle.corners[corner]));
    return cells;
}

// The two corners that are not plain, when exactly two are plain.
std::array<int, 2> OtherTwo(const Rectangle& rectangle, unsigned plain)
{
    const unsigned others = ~plain & 0xF;
    return { rectangle.corners[std::countr_zero(others)], rectangle.corners[std::bit_width(others) - 1] };
}

// The units that two cells share.
std::vector<int> SharedUnits(int position, int other)
{
    std::vector<int> units;
    for (int kind = 0; kind < 3; ++kind)
        if (UnitsOf[position][kind] == UnitsOf[other][kind])
            units.push_back(UnitsOf[position][kind]);
    return units;
}

// For each shared unit of the two non-plain corners of a rectangle with two plain ones,
// found(rectangle, plain, extras, unit).
template <class Found> void ForEachRectangleWithTwoExtras(const CandidateGrid& grid, const Found& found)
{
    ForEachRectangle(grid, [&](const Rectangle& rectangle) {
        const unsigned plain = rectangle.plain;
        if (DigitCount(plain) != 2)
            return;
        const std::array<int, 2> extras = OtherTwo(rectangle, plain);
        for (const int unit : SharedUnits(extras[0], extras[1]))
            found(rectangle, plain, extras, unit);
    });
}
}

std::vector<Step> FindUniqueRectangles1(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    ForEachRectangle(grid, [&](const Rectangle& rectangle) {
        const unsigned plain = rectangle.plain;
        if (DigitCount(plain) != 3)
            return;
        const int fourth = CellIndex(rectangle.corners[std::countr_zero(~plain & 0xF)]);
        steps.push_back({ Technique::UniqueRectangle1, CornerCells(rectangle, plain), {},
            { DigitOf(rectangle.x), DigitOf(rectangle.y) }, {},
            { { fourth, DigitOf(rectangle.x) }, { fourth, DigitOf(rectangle.y) } } });
    });
    return steps;
}

std::vector<Step> FindUniqueRectangles2(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    ForEachRectangle(grid, [&](const Rectangle& rectangle) {
        const unsigned plain = rectangle.plain;
        if (DigitCount(plain) != 2)
            return;
        const std::array<int, 2> extras = OtherTwo(rectangle, plain);
        const uint16_t z = grid.Candidates(extras[0]) & ~(rectangle.x | rectangle.y);
        if (DigitCount(z) != 1 || grid.Candidates(extras[1]) != grid.Candidates(extras[0]))
            return;
        std::vector<CellDigit> eliminations = grid.SeenByAll({ extras[0], extras[1] }, DigitOf(z));
        if (!eliminations.empty())
            steps.push_back({ Technique::UniqueRectangle2, CornerCells(rectangle, plain), {},
                { DigitOf(rectangle.x), DigitOf(rectangle.y), DigitOf(z) }, {}, std::move(eliminations) });
    });
    return steps;
}

std::vector<Step> FindUniqueRectangles3(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    ForEachRectangleWithTwoExtras(grid, [&](const Rectangle& rectangle, unsigned plain, std::array<int, 2> extras,
                                            int unit) {
        // One of the two holds one of their other digits: as one cell, they take part in a
        // naked subset of the unit (item 0) with some of its other empty cells.
        const uint16_t others
            = (grid.Candidates(extras[0]) | grid.Candidates(extras[1])) & ~(rectangle.x | rectangle.y);
        if (DigitCount(others) < 2)
            return; // a single other digit is type 2
        std::array<uint16_t, 9> masks{ others };
        std::array<int, 9> positions{};
        int count = 1;
        for (const uint8_t position : UnitCells[unit])
            if (position != extras[0] && position != extras[1] && grid.Candidates(position)) {
                positions[count] = position;
                masks[count++] = grid.Candidates(position);
            }
        for (int n = DigitCount(others); n <= 4; ++n)
            ForEachCover(masks.data(), count, n, [&](uint16_t chosen, uint16_t digits) {
                if (!(chosen & 1))
                    return;
                Step step{ Technique::UniqueRectangle3, CornerCells(rectangle, plain), { UnitAt(unit) },
                    { DigitOf(rectangle.x), DigitOf(rectangle.y) }, {}, {} };
                for (const int digit : DigitsOf(digits))
                    step.digits.push_back(digit);
                for (int item = 1; item < count; ++item) {
                    if (chosen >> item & 1) {
                        step.cells.push_back(CellIndex(positions[item]));
                        continue;
                    }
                    for (const int digit : DigitsOf(masks[item] & digits))
                        step.eliminations.push_back({ CellIndex(positions[item]), digit });
                }
                if (!step.eliminations.empty())
                    steps.push_back(std::move(step));
            });
    });
    return steps;
}

std::vector<Step> FindUniqueRectangles4(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    ForEachRectangleWithTwoExtras(grid, [&](const Rectangle& rectangle, unsigned plain, std::array<int, 2> extras,
                                            int unit) {
        for (const auto& [linkedMask, gone] : BothWays(rectangle)) {
            const uint16_t linked = linkedMask; // named for the lambda: bindings are not captured
            const bool onlyThere = std::ranges::none_of(UnitCells[unit], [&](uint8_t position) {
                return position != extras[0] && position != extras[1] && (grid.Candidates(position) & linked);
            });
            if (onlyThere)
                steps.push_back({ Technique::UniqueRectangle4, CornerCells(rectangle, plain), { UnitAt(unit) },
                    { DigitOf(linked), DigitOf(gone) }, {},
                    { { CellIndex(extras[0]), DigitOf(gone) }, { CellIndex(extras[1]), DigitOf(gone) } } });
        }
    });
    return steps;
}

std::vector<Step> FindHiddenRectangles(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    ForEachRectangle(grid, [&](const Rectangle& rectangle) {
        const unsigned plain = rectangle.plain;
        for (int corner = 0; corner < 4; ++corner) {
            if (!(plain >> corner & 1))
                continue;
            const int opposite = Opposite(corner);
            const int far = rectangle.corners[opposite];
            const int rowMate = rectangle.corners[RowMate(opposite)];
            const int columnMate = rectangle.corners[ColumnMate(opposite)];
            for (const auto& [linkedMask, gone] : BothWays(rectangle)) {
                const uint16_t linked = linkedMask; // named for the lambda: bindings are not captured
                // The linked digit's places in the far corner's row and column: the far corner and its mate there.
                const auto onlyWith = [&](int unit, int mate) {
                    return std::ranges::none_of(UnitCells[unit], [&](uint8_t position) {
                        return position != far && position != mate && (grid.Candidates(position) & linked);
                    });
                };
                if (!onlyWith(RowOf(far), rowMate) || !onlyWith(FirstColumnUnit + ColumnOf(far), columnMate))
                    continue;
                steps.push_back({ Technique::HiddenRectangle,
                    { CellIndex(rectangle.corners[corner]), CellIndex(rowMate), CellIndex(columnMate), CellIndex(far) },
                    { UnitAt(RowOf(far)), UnitAt(FirstColumnUnit + ColumnOf(far)) }, { DigitOf(linked), DigitOf(gone) },
                    {}, { { CellIndex(far), DigitOf(gone) } } });
            }
        }
    });
    return steps;
}
