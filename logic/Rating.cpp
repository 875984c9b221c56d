/*
 * Solves a copy of the start grid, kept in the result as rating.final, round by round with
 * SimplestSteps; grid is a reference into the result, so the grid returned is where the loop
 * stopped.
 */
#include "Rating.h"

#include "Ladder.h"

#include <algorithm>
#include <utility>

Rating Rate(const CandidateGrid& start, Technique hardest, const OneSolution& oneSolution,
    const std::function<void(const Step&)>& onStep)
{
    Rating rating{ false, std::nullopt, 0, 0, start };
    CandidateGrid& grid = rating.final;
    while (!grid.IsSolved() && !grid.IsBroken()) {
        std::vector<Step> steps = SimplestSteps(grid, hardest, oneSolution);
        if (steps.empty())
            break;
        // On the first round, value_or compares the technique with itself.
        rating.hardest = std::max(rating.hardest.value_or(steps.front().technique), steps.front().technique);
        for (Step& found : steps) {
            const Step step = grid.Apply(std::move(found));
            if (step.placements.empty() && step.eliminations.empty())
                continue;
            ++rating.intSteps;
            rating.intDifficulty += TechniqueWeight(step.technique);
            if (onStep)
                onStep(step);
        }
    }
    rating.bolSolved = grid.IsSolved();
    return rating;
}
