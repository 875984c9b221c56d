#pragma once
// A case of a finder's table test: a small grid in the notation of CandidateNotation.h and
// every step the finder must find there, in its order (none for a near miss that a wrong
// finder would take).
#include "CandidateNotation.h"
#include "Finders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct FinderCase {
    const char* name;
    std::vector<Step> (*find)(const CandidateGrid&);
    std::string grid;
    std::vector<std::string> steps; // every instance, in the finder's order, as StepLine writes them
};

// The steps the case's finder finds on its grid, as StepLine writes them.
inline std::vector<std::string> FoundSteps(const FinderCase& tried)
{
    std::vector<std::string> found;
    for (const Step& step : tried.find(GridOf(tried.grid)))
        found.push_back(StepLine(step));
    return found;
}

// The name of a case's test: the case's own.
inline std::string CaseName(const testing::TestParamInfo<FinderCase>& info)
{
    return info.param.name;
}
