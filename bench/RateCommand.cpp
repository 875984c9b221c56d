#include "RateCommand.h"

#include "CandidateGrid.h"
#include "InParallel.h"
#include "PuzzleFile.h"
#include "PuzzleText.h"
#include "Rating.h"
#include "ShortCellName.h"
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

// What rating one puzzle gives: the rating, with --steps the lines of its steps, and the time
// the rating took.
struct RatedPuzzle {
    Rating rating;
    std::string strSteps;
    std::chrono::steady_clock::duration took{};
};

RatedPuzzle RatePuzzle(const CellDigits& digits, bool showSteps)
{
    // The techniques that assume one solution only for a puzzle that has one, counted when
    // one of them first finds something; the count is not part of the time of the rating.
    std::chrono::steady_clock::duration counting{};
    const OneSolution oneSolution([&] {
        const auto start = std::chrono::steady_clock::now();
        const bool bolOne = CountSolutions(digits, 2) == 1;
        counting = std::chrono::steady_clock::now() - start;
        return bolOne;
    });
    std::vector<Step> shown;
    RatedPuzzle rated;
    const auto start = std::chrono::steady_clock::now();
    rated.rating = Rate(CandidateGrid(GridOf(digits)), HardestTechnique, oneSolution, [&](const Step& step) {
        if (showSteps)
            shown.push_back(step);
    });
    rated.took = std::chrono::steady_clock::now() - start - counting;
    std::ostringstream steps;
    for (const Step& step : shown)
        steps << "  " << TechniqueName(step.technique) << Changes(step) << " | " << DescribeStep(step).Text() << "\n";
    rated.strSteps = steps.str();
    return rated;
}
}

int RunRate(const std::vector<std::string>& args)
{
    const bool showSteps = args.size() == 2 && args[1] == "--steps";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !showSteps)) {
        std::cerr << "usage: sudoku-bench rate FILE [--steps]\n";
        return 2;
    }
    const std::optional<std::vector<ListedPuzzle>> puzzles = ListPuzzleFile(args[0]);
    if (!puzzles)
        return 2;
    // The puzzles are rated side by side, one a core; the output keeps the file's order.
    std::vector<RatedPuzzle> rated(puzzles->size());
    ForEachInParallel(puzzles->size(), [&](size_t index) {
        if ((*puzzles)[index].reading)
            rated[index] = RatePuzzle((*puzzles)[index].reading.digits, showSteps);
    });
    TimingSummary timing;
    std::array<int, TechniqueCount> hardestCounts{};
    int stuck = 0;
    long steps = 0;
    long difficulty = 0;
    for (size_t index = 0; index < puzzles->size(); ++index) {
        if (!(*puzzles)[index].reading) {
            TellInvalidLine((*puzzles)[index]);
            continue;
        }
        const Rating& rating = rated[index].rating;
        timing.Add(rated[index].took);
        if (rating.bolSolved && rating.hardest)
            ++hardestCounts[size_t(*rating.hardest)];
        stuck += rating.bolSolved ? 0 : 1;
        steps += rating.intSteps;
        difficulty += rating.intDifficulty;
        std::cout << rated[index].strSteps << (rating.bolSolved ? "solved " : "stuck ")
                  << (rating.hardest ? TechniqueName(*rating.hardest) : std::string("none")) << ' ' << rating.intSteps
                  << ' ' << rating.intDifficulty << ' ' << rating.final.Line() << "\n";
    }
    std::cout << "rated " << timing.Count() << ":";
    for (int technique = 0; technique < TechniqueCount; ++technique)
        std::cout << ' ' << TechniqueName(Technique(technique)) << ' ' << hardestCounts[size_t(technique)] << ',';
    std::cout << " stuck " << stuck << ", steps " << steps << ", difficulty " << difficulty << ", " << timing.Describe()
              << "\n";
    return 0;
}
