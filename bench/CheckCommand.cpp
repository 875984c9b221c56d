#include "CheckCommand.h"

#include "PuzzleCheck.h"
#include "PuzzleText.h"
#include "TimingSummary.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {
std::string CellName(int cell) { return { 'r', char('0' + cell / 10), 'c', char('0' + cell % 10) }; }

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
            line += ' ' + CellName(cell);
        break;
    case PuzzleVerdict::Kind::None:
        line = "none";
        for (const GivenChange& change : verdict.changes)
            line += ' ' + CellName(change.intCell) + '=' + char('0' + change.intDigit);
        break;
    }
    return line;
}
}

int CheckFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "sudoku-bench: cannot read " << path << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    TimingSummary timing;
    int counts[3] = {};
    for (const ListedPuzzle& listed : ListPuzzles(text.str())) {
        if (!listed.reading) {
            std::cout << "invalid line " << listed.intLine << ": " << listed.reading.error->Describe() << "\n";
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const PuzzleVerdict verdict = CheckPuzzle(listed.reading.digits);
        timing.Add(std::chrono::steady_clock::now() - start);
        ++counts[int(verdict.kind)];
        std::cout << VerdictLine(verdict) << "\n";
    }
    std::cout << "checked " << timing.Count() << ", unique " << counts[int(PuzzleVerdict::Kind::Unique)] << ", none "
              << counts[int(PuzzleVerdict::Kind::None)] << ", several " << counts[int(PuzzleVerdict::Kind::Several)]
              << ", " << timing.Describe() << "\n";
    return 0;
}
