// X-Wing, Swordfish and Jellyfish: a digit's places in n base lines (rows or columns) lie in n
// cross lines, so in those cross lines the digit stands in the base lines only. Finned and
// sashimi fish: the base lines have more places (the fin), all in one block; either the fish
// holds or a fin does, and both take the digit from the cover lines' cells in that block.
#include "Covers.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "LastGridCache.h"
#include "PartCache.h"
#include "StepNumbering.h"

#include <algorithm>

namespace {
// The places of one digit in the nine lines of one kind (base 0 for rows, FirstColumnUnit
// for columns), each a mask of the cross lines.
std::array<uint16_t, 9> LinesOf(const CandidateGrid::UnitDigitPlaces& places, int digit, int base)
{
    std::array<uint16_t, 9> lines{};
    for (int line = 0; line < 9; ++line)
        lines[line] = places[base + line][digit - 1];
    return lines;
}

// The step of a fish of base lines over cover lines (masks of line numbers): the digit goes
// from the cells of the cover lines outside the base lines that `inside(position)` accepts.
template <class Inside>
Step FishStep(const CandidateGrid& grid, Technique technique, int digit, int base, const std::array<uint16_t, 9>& lines,
    uint16_t baseLines, uint16_t coverLines, const Inside& inside)
{
    const int cross = FirstColumnUnit - base;
    Step step{ technique, {}, {}, { digit }, {}, {}, {} };
    for (uint16_t rest = baseLines; rest; rest &= uint16_t(rest - 1)) {
        const int line = std::countr_zero(rest);
        std::ranges::copy(CellsOf(base + line, lines[line]), std::back_inserter(step.cells));
        step.units.push_back(UnitAt(base + line));
    }
    for (uint16_t rest = coverLines; rest; rest &= uint16_t(rest - 1)) {
        const int line = cross + std::countr_zero(rest);
        step.units.push_back(UnitAt(line));
        for (int slot = 0; slot < 9; ++slot) {
            const int position = UnitCells[line][slot];
            if (!(baseLines >> slot & 1) && grid.Has(position, digit) && inside(position))
                step.eliminations.push_back({ CellIndex(position), digit });
        }
    }
    std::ranges::sort(step.cells);
    std::ranges::sort(step.eliminations, {}, &CellDigit::cell);
    return step;
}

// True when a cover line has a place outside the base lines: the fish removes something.
bool RemovesAny(const std::array<uint16_t, 9>& crossLines, uint16_t baseLines, uint16_t coverLines)
{
    for (uint16_t rest = coverLines; rest; rest &= uint16_t(rest - 1))
        if (crossLines[std::countr_zero(rest)] & ~baseLines)
            return true;
    return false;
}

std::vector<Step> FindFish(const CandidateGrid& grid, int n, Technique technique)
{
    thread_local std::array<DigitCache<std::vector<Step>>, 3> keptOfSize; // of 2, 3 and 4 base lines
    const auto ofDigit = [&](const CandidateGrid::UnitDigitPlaces& places, int digit) {
        std::vector<Step> steps;
        for (const int base : { 0, FirstColumnUnit }) {
            const std::array<uint16_t, 9> lines = LinesOf(places, digit, base);
            const std::array<uint16_t, 9> crossLines = LinesOf(places, digit, FirstColumnUnit - base);
            const CoverItems items = ItemsForCover(lines, n);
            ForEachCover(items.masks.data(), items.count, n, [&](uint16_t chosen, uint16_t coverLines) {
                const uint16_t baseLines = Gather(chosen, items.ids.data());
                if (RemovesAny(crossLines, baseLines, coverLines))
                    steps.push_back(
                        FishStep(grid, technique, digit, base, lines, baseLines, coverLines, [](int) { return true; }));
            });
        }
        return steps;
    };
    return StepsOfEveryDigit(grid, keptOfSize[size_t(n - 2)], ofDigit);
}

enum class FinShape { None, Finned, Sashimi };

// A fish of base lines over cover lines (masks of line numbers) that has places outside the
// cover lines, the fin: sashimi when a base line has one place only in the cover lines;
// none without a fin or with a base line that has no place in the cover lines.
FinShape ShapeOf(const std::array<uint16_t, 9>& lines, uint16_t baseLines, uint16_t coverLines)
{
    bool bolFinned = false, bolOneCorner = false;
    for (uint16_t rest = baseLines; rest; rest &= uint16_t(rest - 1)) {
        const uint16_t line = lines[std::countr_zero(rest)];
        const int corners = DigitCount(line & coverLines);
        if (corners == 0)
            return FinShape::None;
        bolFinned |= (line & ~coverLines) != 0;
        bolOneCorner |= corners == 1;
    }
    if (!bolFinned)
        return FinShape::None;
    return bolOneCorner ? FinShape::Sashimi : FinShape::Finned;
}

Technique FinnedFishTechnique(int n, FinShape shape)
{
    if (n == 2)
        return shape == FinShape::Finned ? Technique::FinnedXWing : Technique::SashimiXWing;
    return shape == FinShape::Finned ? Technique::FinnedSwordfish : Technique::SashimiSwordfish;
}

struct ShapedFish {
    FinShape shape;
    Step step;
};

// The finned and sashimi fish of a digit with n base lines, each with two places or more,
// whose places outside one block lie in n cover lines, each cover line holding a place of the
// base lines: the fin lies in the block.
std::vector<ShapedFish> FinnedFishOfDigit(
    const CandidateGrid& grid, const CandidateGrid::UnitDigitPlaces& places, int n, int digit)
{
    std::vector<ShapedFish> fish;
    for (const int base : { 0, FirstColumnUnit }) {
        const std::array<uint16_t, 9> lines = LinesOf(places, digit, base);
        const std::array<uint16_t, 9> crossLines = LinesOf(places, digit, FirstColumnUnit - base);
        for (int block = 0; block < 9; ++block) {
            // A fin and a cell that loses the digit: two places in the block at least.
            if (DigitCount(places[FirstBlockUnit + block][digit - 1]) < 2)
                continue;
            // The base lines and the cross lines through the block, as masks of line numbers.
            const int baseBand = base == 0 ? block / 3 : block % 3;
            const uint16_t band = uint16_t(7u << 3 * baseBand);
            const uint16_t crossing = uint16_t(7u << 3 * (base == 0 ? block % 3 : block / 3));
            CoverItems items; // the lines by their places outside the block, where n lines cover them
            for (int line = 0; line < 9; ++line) {
                const uint16_t outside = band >> line & 1 ? uint16_t(lines[line] & ~crossing) : lines[line];
                if (DigitCount(lines[line]) >= 2 && DigitCount(outside) <= n) {
                    items.masks[items.count] = outside;
                    items.ids[items.count++] = uint8_t(line);
                }
            }
            ForEachChoiceWithin(items.masks.data(), items.count, n, [&](uint16_t chosen, uint16_t outside) {
                const uint16_t baseLines = Gather(chosen, items.ids.data());
                uint16_t inBlock = 0;
                for (uint16_t rest = baseLines & band; rest; rest &= uint16_t(rest - 1))
                    inBlock |= lines[std::countr_zero(rest)] & crossing;
                // The cover lines: those that the places outside the block need, and enough
                // of the cross lines through the block with places in it.
                const uint16_t spare = inBlock & ~outside;
                for (uint16_t extra = 0;; extra = (extra - spare) & spare) {
                    const uint16_t coverLines = outside | extra;
                    // A cell that loses the digit: in the block, a cover line, no base line.
                    bool bolRemoves = false;
                    for (uint16_t rest = coverLines & crossing; rest; rest &= uint16_t(rest - 1))
                        bolRemoves |= (crossLines[std::countr_zero(rest)] & band & ~baseLines) != 0;
                    const FinShape shape = DigitCount(coverLines) == n && bolRemoves
                        ? ShapeOf(lines, baseLines, coverLines)
                        : FinShape::None;
                    if (shape != FinShape::None) {
                        Step step = FishStep(grid, FinnedFishTechnique(n, shape), digit, base, lines, baseLines,
                            coverLines, [&](int position) { return BlockOf(position) == block; });
                        step.units.push_back(UnitAt(FirstBlockUnit + block));
                        fish.push_back({ shape, std::move(step) });
                    }
                    if (extra == spare)
                        break;
                }
            });
        }
    }
    return fish;
}

// The same for every digit, in the order of the digits; each digit's are kept (PartCache.h).
std::vector<ShapedFish> FinnedFishOf(const CandidateGrid& grid, int n)
{
    thread_local std::array<DigitCache<std::vector<ShapedFish>>, 2> keptOfSize; // of 2 and of 3 base lines
    const auto ofDigit = [&](const CandidateGrid::UnitDigitPlaces& places, int digit) {
        return FinnedFishOfDigit(grid, places, n, digit);
    };
    return StepsOfEveryDigit(grid, keptOfSize[size_t(n - 2)], ofDigit);
}

// The fish of the shape with n base lines. The ladder asks for finned and sashimi fish of one
// size one after the other: the search finds both, and its result for the last grid is kept.
std::vector<Step> FindFinnedFish(const CandidateGrid& grid, int n, FinShape shape)
{
    thread_local std::array<LastGridCache<std::vector<ShapedFish>>, 2> fishOfSize; // of 2 and of 3 base lines
    const std::vector<ShapedFish>& fish =
        fishOfSize[size_t(n - 2)].Of(grid, [n](const CandidateGrid& of) { return FinnedFishOf(of, n); });
    std::vector<Step> steps;
    for (const ShapedFish& found : fish)
        if (found.shape == shape)
            steps.push_back(found.step);
    return steps;
}
}

std::vector<Step> FindXWings(const CandidateGrid& grid) { return FindFish(grid, 2, Technique::XWing); }
std::vector<Step> FindSwordfish(const CandidateGrid& grid) { return FindFish(grid, 3, Technique::Swordfish); }
std::vector<Step> FindJellyfish(const CandidateGrid& grid) { return FindFish(grid, 4, Technique::Jellyfish); }
std::vector<Step> FindFinnedXWings(const CandidateGrid& grid)
{
    return FindFinnedFish(grid, 2, FinShape::Finned);
}
std::vector<Step> FindSashimiXWings(const CandidateGrid& grid)
{
    return FindFinnedFish(grid, 2, FinShape::Sashimi);
}
std::vector<Step> FindFinnedSwordfish(const CandidateGrid& grid)
{
    return FindFinnedFish(grid, 3, FinShape::Finned);
}
std::vector<Step> FindSashimiSwordfish(const CandidateGrid& grid)
{
    return FindFinnedFish(grid, 3, FinShape::Sashimi);
}
