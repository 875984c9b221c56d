// W-Wing and remote pairs: cells with the same two candidates that do not see each other,
// tied together by a strong link (W-Wing) or by a chain of such cells (remote pairs).
#include "Finders.h"
#include "GridGeometry.h"
#include "LinkPaths.h"
#include "StepNumbering.h"
#include "StrongLinks.h"

#include <algorithm>

std::vector<Step> FindWWings(const CandidateGrid& grid)
{
    const CandidateGrid::UnitDigitPlaces places = grid.DigitPlacesOfUnits();
    std::array<std::vector<StrongLink>, 9> links; // per digit
    for (int digit = 1; digit <= 9; ++digit)
        links[digit - 1] = StrongLinks(places, digit, 0, UnitCount);
    std::vector<Step> steps;
    for (int first = 0; first < 81; ++first) {
        const uint16_t pair = grid.Candidates(first);
        if (DigitCount(pair) != 2)
            continue;
        for (int second = first + 1; second < 81; ++second) {
            if (grid.Candidates(second) != pair || Sees(first, second))
                continue;
            for (const int x : DigitsOf(pair)) {
                const int y = DigitOf(pair & ~DigitBit(x));
                const std::vector<CellDigit> eliminations = grid.SeenByAll({ first, second }, y);
                if (eliminations.empty())
                    continue;
                for (const StrongLink& link : links[x - 1]) {
                    auto [nearFirst, nearSecond] = link.places;
                    if (!Sees(nearFirst, first) || !Sees(nearSecond, second))
                        std::swap(nearFirst, nearSecond);
                    // Both cells x would leave the unit without x.
                    if (Sees(nearFirst, first) && Sees(nearSecond, second))
                        steps.push_back({ Technique::WWing, CellIndices({ first, second, nearFirst, nearSecond }),
                            { UnitAt(link.unit) }, { x, y }, {}, eliminations, {} });
                }
            }
        }
    }
    return steps;
}

std::vector<Step> FindRemotePairs(const CandidateGrid& grid)
{
    CellLinks links{};
    for (int position = 0; position < 81; ++position)
        if (DigitCount(grid.Candidates(position)) == 2)
            for (const int peer : PeerList[position])
                if (grid.Candidates(peer) == grid.Candidates(position))
                    links[position].Add(peer);
    std::vector<Step> steps;
    ForEachLinkedPair(links, [&](int start, int end, const LinkPaths& paths) {
        // The two digits alternate along the chain: after an odd number of links, the ends
        // hold one each. One link is a naked pair.
        if (paths.distance[end] < 3 || paths.distance[end] % 2 == 0)
            return;
        const std::vector<int> digits = DigitsOf(grid.Candidates(start));
        std::vector<CellDigit> eliminations;
        for (const int digit : digits)
            std::ranges::copy(grid.SeenByAll({ start, end }, digit), std::back_inserter(eliminations));
        if (eliminations.empty())
            return;
        std::ranges::stable_sort(eliminations, {}, &CellDigit::cell);
        const std::vector<int> path = paths.To(end);
        Chain chain;
        for (size_t link = 0; link < path.size(); ++link)
            chain.push_back({ { CellIndex(path[link]) }, digits[link % 2], true });
        steps.push_back(
            { Technique::RemotePairs, CellIndices(path), {}, digits, {}, std::move(eliminations), { chain } });
    });
    return steps;
}
