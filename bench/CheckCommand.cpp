/*
 * Checks every puzzle of a file, printing one verdict line for each, and ends with counts per
 * verdict kind and a timing summary. Only the time spent in CheckPuzzle is measured, not the
 * printing.
 */
#include "CheckCommand.h"

#include "ShortCellName.h"
#include "PuzzleCheck.h"
#include "PuzzleFile.h"
#include "PuzzleText.h"
#include "TimingSummary.h"

#include <chrono>
#include <iostream>

namespace {

// "unique <solution>", "none r5c2=3 ..." or "several r1c2 ...".
std::string VerdictLine(const PuzzleVerdict& verdict)
{
    std::string line;
    switch (verdict.kind) {
    case PuzzleVerdict::Kind::Unique:
        line = "unique ";
        line += PuzzleLine(verdict.solution);
        break;
    case PuzzleVerdict::Kind::Several:
        line = "several";
        for (int cell : verdict.cells)
            line += ' ' + ShortCellName(cell);
        break;
    case PuzzleVerdict::Kind::None:
        line = "none";
        for (const GivenChange& change : verdict.changes)
            line += ' ' + ShortCellName(change.intCell) + '=' + char('0' + change.intDigit);
        break;
    }
    return line;
}
}

int CheckFile(const std::string& path)
{
    TimingSummary timing;
    int counts[3] = {};
    const bool read = ForEachPuzzleLine(path, [&](int, const CellDigits& digits) {
        const auto start = std::chrono::steady_clock::now();
        const PuzzleVerdict verdict = CheckPuzzle(digits);
        timing.Add(std::chrono::steady_clock::now() - start);
        // The kind's integer value indexes counts, which has one slot for each of the three kinds
        // handled above.
        ++counts[int(verdict.kind)];
        std::cout << VerdictLine(verdict) << "\n";
    });
    // Only an unreadable file gives exit code 2 and no summary; invalid lines are told but neither
    // counted nor fatal.
    if (!read)
        return 2;
    std::cout << "checked " << timing.Count() << ", unique " << counts[int(PuzzleVerdict::Kind::Unique)] << ", none "
              << counts[int(PuzzleVerdict::Kind::None)] << ", several " << counts[int(PuzzleVerdict::Kind::Several)]
              << ", " << timing.Describe() << "\n";
    return 0;
}
