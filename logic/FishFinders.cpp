// X-Wing, Swordfish and Jellyfish: a digit's places in n base lines (rows or columns) lie in n
// cross lines, so in those cross lines the digit stands in the base lines only.
#include "Covers.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "StepNumbering.h"

#include <algorithm>

namespace {
std::vector<Step> FindFish(const CandidateGrid& grid, int n, Technique technique)
{
    std::array<std::array<uint16_t, 9>, FirstBlockUnit> places{};
    for (int line = 0; line < FirstBlockUnit; ++line)
        places[line] = grid.DigitPlaces(line);
    std::vector<Step> steps;
    for (int digit = 1; digit <= 9; ++digit)
        for (const int base : { 0, FirstColumnUnit }) {
            const int cross = FirstColumnUnit - base;
            std::array<uint16_t, 9> lines{};
            for (int line = 0; line < 9; ++line)
                lines[line] = places[base + line][digit - 1];
            const CoverItems items = ItemsForCover(lines, n);
            ForEachCover(items.masks.data(), items.count, n, [&](uint16_t chosen, uint16_t crossLines) {
                const uint16_t baseLines = Gather(chosen, items.ids.data());
                Step step{ technique, {}, {}, { digit }, {}, {} };
                for (uint16_t rest = baseLines; rest; rest &= uint16_t(rest - 1)) {
                    const int line = base + std::countr_zero(rest);
                    for (const int cell : CellsOf(line, lines[line - base]))
                        step.cells.push_back(cell);
                    step.units.push_back(UnitAt(line));
                }
                for (uint16_t rest = crossLines; rest; rest &= uint16_t(rest - 1)) {
                    const int line = cross + std::countr_zero(rest);
                    step.units.push_back(UnitAt(line));
                    for (int slot = 0; slot < 9; ++slot) {
                        const int position = UnitCells[line][slot];
                        if (!(baseLines >> slot & 1) && grid.Has(position, digit))
                            step.eliminations.push_back({ CellIndex(position), digit });
                    }
                }
                if (step.eliminations.empty())
                    return;
                std::ranges::sort(step.cells);
                std::ranges::sort(step.eliminations, {}, &CellDigit::cell);
                steps.push_back(std::move(step));
            });
        }
    return steps;
}
}

std::vector<Step> FindXWings(const CandidateGrid& grid) { return FindFish(grid, 2, Technique::XWing); }
std::vector<Step> FindSwordfish(const CandidateGrid& grid) { return FindFish(grid, 3, Technique::Swordfish); }
std::vector<Step> FindJellyfish(const CandidateGrid& grid) { return FindFish(grid, 4, Technique::Jellyfish); }
