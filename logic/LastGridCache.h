#pragma once
// What was worked out for the last grid seen, kept per thread. The ladder calls its finders
// one after another on the same grid; where they rest on the same work (the digits' places
// in the units, the link graph of the three kinds of chains, the search for finned and
// sashimi fish of one size, the rectangles of the unique rectangles), it is done once per grid.
#include "CandidateGrid.h"

#include <optional>
#include <utility>

template <class Value> class LastGridCache {
public:
    // The value for the grid: kept from the last call when the grid is the same, else made anew.
    template <class Make> const Value& Of(const CandidateGrid& grid, const Make& make)
    {
        if (!last || last->first != grid)
            last.emplace(grid, make(grid));
        return last->second;
    }

private:
    std::optional<std::pair<CandidateGrid, Value>> last;
};
