#pragma once
// Shortest paths between cells over links, each cell's linked cells given as a set: the
// chains of colouring (strong links of one digit) and of remote pairs (cells with the same
// two candidates that see each other) follow links from one cell to the next.
#include "CellSet.h"

#include <array>
#include <cstdint>
#include <vector>

using CellLinks = std::array<CellSet, 81>;

struct LinkPaths {
    std::array<int8_t, 81> distance; // links from the start, -1 where no path reaches
    std::array<uint8_t, 81> previous;

    // The positions from the start to `to`, both included.
    std::vector<int> To(int to) const
    {
        std::vector<int> path(size_t(distance[to]) + 1);
        for (auto cell = path.rbegin(); cell != path.rend(); ++cell, to = previous[to])
            *cell = to;
        return path;
    }
};

inline LinkPaths PathsFrom(int start, const CellLinks& links)
{
    LinkPaths paths{};
    paths.distance.fill(-1);
    paths.distance[start] = 0;
    std::array<uint8_t, 81> queue{ uint8_t(start) };
    for (int head = 0, tail = 1; head < tail; ++head) {
        const int cell = queue[head];
        for (int next = links[cell].NextFrom(0); next < 81; next = links[cell].NextFrom(next + 1))
            if (paths.distance[next] < 0) {
                paths.distance[next] = int8_t(paths.distance[cell] + 1);
                paths.previous[next] = uint8_t(cell);
                queue[tail++] = uint8_t(next);
            }
    }
    return paths;
}

// Calls found(start, end, paths) for every two linked cells, start before end in reading
// order, with the shortest paths from start.
template <class Found> void ForEachLinkedPair(const CellLinks& links, const Found& found)
{
    for (int start = 0; start < 81; ++start) {
        if (links[start].NextFrom(0) == 81)
            continue;
        const LinkPaths paths = PathsFrom(start, links);
        for (int end = start + 1; end < 81; ++end)
            if (paths.distance[end] > 0)
                found(start, end, paths);
    }
}
