#pragma once
// The ladder: the finders in order, simplest first. "Rate" (Rating.h) and "explain"
// (SimplestSteps: what a player can do next, and why) are two loops over this list.
#include "CandidateGrid.h"
#include "Step.h"

#include <array>
#include <vector>

struct Rung {
    Technique technique;
    std::vector<Step> (*find)(const CandidateGrid& grid);
};

// One rung per technique, in the order of the enumeration Technique.
const std::array<Rung, TechniqueCount>& Ladder();

// Every instance of the simplest technique, up to `hardest`, that finds anything on the
// grid; empty when none does.
std::vector<Step> SimplestSteps(const CandidateGrid& grid, Technique hardest = HardestTechnique);
