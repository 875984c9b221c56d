#pragma once
// The rating of a puzzle: the hardest technique of the ladder that solving it from its
// givens needs, when every round takes the simplest technique that finds anything.
// A round applies every instance that this technique found on the grid as it stood
// (they all hold at once: none can undo another); the steps counted are the instances
// that still changed the grid when their turn came, each with only what it changed. A
// solve ends when the grid is full, when no technique up to the limit finds anything
// (stuck), or when an empty cell has no candidate left (stuck too: no solution).
// The difficulty number adds up the weights (TechniqueWeight) of the steps counted: it
// grows with how hard the techniques are and with how often the solve needs them.
#include "CandidateGrid.h"
#include "OneSolution.h"
#include "Step.h"

#include <functional>
#include <optional>

struct Rating {
    bool bolSolved = false;
    std::optional<Technique> hardest; // none when the grid needed no step at all
    int intSteps = 0;
    int intDifficulty = 0;            // the difficulty number
    CandidateGrid final;              // the grid where the solve ended
};

// Rates a grid with the techniques up to `hardest`; those that assume one solution
// (AssumesOneSolution) only when oneSolution says the puzzle has exactly one, which the
// caller knows from counting its solutions (asked once, when one of them first finds
// something). onStep, when given, sees each counted step after it was applied, with the
// placements and removals it made.
Rating Rate(const CandidateGrid& start, Technique hardest = HardestTechnique, const OneSolution& oneSolution = false,
    const std::function<void(const Step&)>& onStep = {});
