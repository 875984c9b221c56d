// Simple colouring: the strong links of a digit (units where it has exactly two places)
// join its cells into clusters; along a chain of strong links the cells take turns, so
// cells an odd number of links apart have opposite colours (one of them holds the digit)
// and cells an even number apart the same colour (both hold it or neither does).
#include "Finders.h"
#include "GridGeometry.h"
#include "LinkPaths.h"
#include "PartCache.h"
#include "StepNumbering.h"
#include "StrongLinks.h"

namespace {
CellLinks StrongLinksOf(const CandidateGrid::UnitDigitPlaces& places, int digit)
{
    CellLinks links{};
    for (const StrongLink& link : StrongLinks(places, digit, 0, UnitCount)) {
        links[link.places[0]].Add(link.places[1]);
        links[link.places[1]].Add(link.places[0]);
    }
    return links;
}

// The step of a chain of strong links whose first cell holds the digit (bolStartsOn) or not.
Step ColourStep(Technique technique, const std::vector<int>& path, int digit, bool bolStartsOn,
    std::vector<CellDigit> eliminations)
{
    Chain chain;
    for (size_t link = 0; link < path.size(); ++link)
        chain.push_back({ { CellIndex(path[link]) }, digit, bolStartsOn == (link % 2 == 0) });
    return { technique, CellIndices(path), {}, { digit }, {}, std::move(eliminations), { chain } };
}

// The colour traps and colour wraps of one digit, found in one pass over the pairs of its
// linked cells: the ladder asks for the wraps right after the traps, on the same grid.
struct Colourings {
    std::vector<Step> traps, wraps;
};

Colourings ColouringsOfDigit(const CandidateGrid& grid, const CandidateGrid::UnitDigitPlaces& places, int digit)
{
    Colourings found;
    ForEachLinkedPair(StrongLinksOf(places, digit), [&](int start, int end, const LinkPaths& paths) {
        if (paths.distance[end] % 2 != 0) {
            std::vector<CellDigit> eliminations = grid.SeenByAll({ start, end }, digit);
            if (!eliminations.empty())
                found.traps.push_back(
                    ColourStep(Technique::ColourTrap, paths.To(end), digit, false, std::move(eliminations)));
            return;
        }
        // If start held the digit, so would end, which sees it: start's colour is false.
        if (!Sees(start, end))
            return;
        std::vector<CellDigit> eliminations;
        for (int position = 0; position < 81; ++position)
            if (paths.distance[position] >= 0 && paths.distance[position] % 2 == 0)
                eliminations.push_back({ CellIndex(position), digit });
        found.wraps.push_back(ColourStep(Technique::ColourWrap, paths.To(end), digit, true, std::move(eliminations)));
    });
    return found;
}

// The steps of one kind (Colourings::traps or ::wraps) of every digit, in the order of the digits.
std::vector<Step> ColourSteps(const CandidateGrid& grid, std::vector<Step> Colourings::*kind)
{
    thread_local DigitCache<Colourings> kept;
    const auto ofDigit = [&](const CandidateGrid::UnitDigitPlaces& places, int digit) {
        return ColouringsOfDigit(grid, places, digit);
    };
    return StepsOfEveryDigit(grid, kept, ofDigit, kind);
}
}

std::vector<Step> FindColourTraps(const CandidateGrid& grid)
{
    return ColourSteps(grid, &Colourings::traps);
}

std::vector<Step> FindColourWraps(const CandidateGrid& grid)
{
    return ColourSteps(grid, &Colourings::wraps);
}
