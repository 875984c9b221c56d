#pragma once
// The ladder: the finders in order, simplest first. "Rate" (Rating.h) and "explain"
// (SimplestSteps: what a player can do next, and why) are two loops over this list.
#include "CandidateGrid.h"
#include "OneSolution.h"
#include "Step.h"

#include <array>
#include <vector>

struct Rung {
    Technique technique;
    std::vector<Step> (*find)(const CandidateGrid& grid);
};

// One rung per technique, in the order of the enumeration Technique.
const std::array<Rung, TechniqueCount>& Ladder();

// True for the techniques that hold only on a puzzle with exactly one solution: they rule
// out a pattern that would leave the puzzle two solutions (unique rectangles, BUG+1).
bool AssumesOneSolution(Technique technique);

// Every instance of the simplest technique, up to `hardest`, that finds anything on the
// grid; empty when none does. The techniques that assume one solution take part only when
// oneSolution says the puzzle has exactly one; it is asked only when one of them finds something.
std::vector<Step> SimplestSteps(const CandidateGrid& grid, Technique hardest = HardestTechnique,
    const OneSolution& oneSolution = false);
