#include "RateCommand.h"

#include "CandidateGrid.h"
#include "ShortCellName.h"
#include "PuzzleFile.h"
#include "PuzzleText.h"
#include "Rating.h"
#include "SolutionCounter.h"
#include "StepText.h"
#include "TimingSummary.h"

#include <array>
#include <chrono>
#include <iostream>
#include <sstream>

namespace {
// "r4c5=7" for a placement, "r1c3-4" for a candidate that goes.
std::string Changes(const Step& step)
{
    std::ostringstream text;
    for (const CellDigit& placement : step.placements)
        text << ' ' << ShortCellName(placement.cell) << '=' << placement.digit;
    for (const CellDigit& elimination : step.eliminations)
        text << ' ' << ShortCellName(elimination.cell) << '-' << elimination.digit;
    return text.str();
}
}

int RunRate(const std::vector<std::string>& args)
{
    const bool showSteps = args.size() == 2 && args[1] == "--steps";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !showSteps)) {
        std::cerr << "usage: sudoku-bench rate FILE [--steps]\n";
        return 2;
    }
    TimingSummary timing;
    std::array<int, TechniqueCount> hardestCounts{};
    int stuck = 0;
    long steps = 0;
    long difficulty = 0;
    const bool read = ForEachPuzzleLine(args[0], [&](int, const CellDigits& digits) {
        const clsShadow puzzle = GridOf(digits);
        // The techniques that assume one solution only for a puzzle that has one; the count
        // is not part of the time of the rating.
        const bool bolOneSolution = CountSolutions(digits, 2) == 1;
        std::vector<Step> shown;
        const auto start = std::chrono::steady_clock::now();
        const Rating rating = Rate(CandidateGrid(puzzle), HardestTechnique, bolOneSolution, [&](const Step& step) {
            if (showSteps)
                shown.push_back(step);
        });
        timing.Add(std::chrono::steady_clock::now() - start);
        for (const Step& step : shown)
            std::cout << "  " << TechniqueName(step.technique) << Changes(step) << " | " << DescribeStep(step).Text() << "\n";
        if (rating.bolSolved && rating.hardest)
            ++hardestCounts[size_t(*rating.hardest)];
        stuck += rating.bolSolved ? 0 : 1;
        steps += rating.intSteps;
        difficulty += rating.intDifficulty;
        std::cout << (rating.bolSolved ? "solved " : "stuck ")
                  << (rating.hardest ? TechniqueName(*rating.hardest) : std::string("none")) << ' ' << rating.intSteps
                  << ' ' << rating.intDifficulty << ' ' << rating.final.Line() << "\n";
    });
    if (!read)
        return 2;
    std::cout << "rated " << timing.Count() << ":";
    for (int technique = 0; technique < TechniqueCount; ++technique)
        std::cout << ' ' << TechniqueName(Technique(technique)) << ' ' << hardestCounts[size_t(technique)] << ',';
    std::cout << " stuck " << stuck << ", steps " << steps << ", difficulty " << difficulty << ", " << timing.Describe()
              << "\n";
    return 0;
}
