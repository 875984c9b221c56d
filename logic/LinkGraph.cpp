#include "LinkGraph.h"

#include "DigitMasks.h"
#include "GridGeometry.h"

#include <algorithm>
#include <span>

namespace {
// The slots of a unit that form a group: in a row or column the three of each block, in a
// block the three of each row and of each column.
constexpr std::array<uint16_t, 3> LineSegments{ 0x007, 0x038, 0x1C0 };
constexpr std::array<uint16_t, 6> BlockSegments{ 0x007, 0x038, 0x1C0, 0x049, 0x092, 0x124 };

std::span<const uint16_t> SegmentsOf(int unit)
{
    if (unit < FirstBlockUnit)
        return LineSegments;
    return BlockSegments;
}

CellSet CellsAt(int unit, uint16_t slots)
{
    CellSet cells;
    for (; slots; slots &= uint16_t(slots - 1))
        cells.Add(UnitCells[unit][std::countr_zero(slots)]);
    return cells;
}

// The cells that see every cell of the set.
CellSet SeenByAllOf(const CellSet& cells)
{
    CellSet seen{ ~uint64_t(0), ~uint64_t(0) };
    for (int position = cells.NextFrom(0); position < 81; position = cells.NextFrom(position + 1))
        seen = seen & PeersOf[position];
    return seen;
}
}

LinkGraph::LinkGraph(const CandidateGrid& grid)
{
    candidateNode.fill(-1);
    for (int position = 0; position < 81; ++position)
        for (uint16_t rest = grid.Candidates(position); rest; rest &= uint16_t(rest - 1)) {
            const int digit = DigitOf(rest);
            CellSet cell;
            cell.Add(position);
            candidateNode[size_t(position * 9 + digit - 1)] = int(nodes.size());
            nodes.push_back({ cell, digit, position });
        }
    std::array<std::array<uint16_t, 9>, UnitCount> places;
    for (int unit = 0; unit < UnitCount; ++unit)
        places[size_t(unit)] = grid.DigitPlaces(unit);
    for (int block = FirstBlockUnit; block < UnitCount; ++block)
        for (int digit = 1; digit <= 9; ++digit)
            for (const uint16_t segment : BlockSegments) {
                const uint16_t slots = places[size_t(block)][size_t(digit - 1)] & segment;
                if (std::popcount(slots) < 2)
                    continue;
                groupsOfDigit[size_t(digit - 1)].push_back(int(nodes.size()));
                nodes.push_back({ CellsAt(block, slots), digit, -1 });
            }

    strong.resize(nodes.size());
    weak.resize(nodes.size());
    excluded.resize(nodes.size());
    for (int position = 0; position < 81; ++position) {
        const uint16_t candidates = grid.Candidates(position);
        for (uint16_t first = candidates; first; first &= uint16_t(first - 1))
            for (uint16_t second = first & uint16_t(first - 1); second; second &= uint16_t(second - 1)) {
                const int from = candidateNode[size_t(position * 9 + DigitOf(first) - 1)];
                const int to = candidateNode[size_t(position * 9 + DigitOf(second) - 1)];
                weak[size_t(from)].push_back({ to, true });
                weak[size_t(to)].push_back({ from, true });
                if (DigitCount(candidates) == 2)
                    AddStrongLink(from, to, true);
            }
    }
    for (int unit = 0; unit < UnitCount; ++unit)
        for (int digit = 1; digit <= 9; ++digit)
            AddUnitLinks(unit, digit, places[size_t(unit)][size_t(digit - 1)]);

    std::array<std::vector<int>, 9> nodesOfDigit;
    for (int node = 0; node < NodeCount(); ++node)
        nodesOfDigit[size_t(nodes[size_t(node)].digit - 1)].push_back(node);
    for (int node = 0; node < NodeCount(); ++node) {
        const LinkNode& from = nodes[size_t(node)];
        const CellSet seen = SeenByAllOf(from.cells);
        for (const int other : nodesOfDigit[size_t(from.digit - 1)])
            if ((nodes[size_t(other)].cells & seen) == nodes[size_t(other)].cells)
                weak[size_t(node)].push_back({ other, false });
        for (int position = seen.NextFrom(0); position < 81; position = seen.NextFrom(position + 1))
            if (grid.Has(position, from.digit))
                excluded[size_t(node)].set(size_t(position * 9 + from.digit - 1));
        if (from.position >= 0)
            for (uint16_t rest = grid.Candidates(from.position) & ~DigitBit(from.digit); rest; rest &= uint16_t(rest - 1))
                excluded[size_t(node)].set(size_t(from.position * 9 + DigitOf(rest) - 1));
    }
}

int LinkGraph::NodeOf(int digit, const CellSet& cells) const
{
    if (cells.Count() == 1)
        return candidateNode[size_t(cells.NextFrom(0) * 9 + digit - 1)];
    const auto& groups = groupsOfDigit[size_t(digit - 1)];
    const auto found = std::ranges::find_if(groups, [&](int group) { return nodes[size_t(group)].cells == cells; });
    return found == groups.end() ? -1 : *found;
}

void LinkGraph::AddStrongLink(int from, int to, bool bolInCell)
{
    if (std::ranges::any_of(strong[size_t(from)], [&](const Link& link) { return link.to == to; }))
        return;
    strong[size_t(from)].push_back({ to, bolInCell });
    strong[size_t(to)].push_back({ from, bolInCell });
}

// The digit's places in the unit, split in two nodes: one place or one group, and the rest
// when the rest is a node too.
void LinkGraph::AddUnitLinks(int unit, int digit, uint16_t slots)
{
    const auto split = [&](uint16_t part) {
        if (part == 0 || part == slots)
            return;
        const int first = NodeOf(digit, CellsAt(unit, part));
        const int second = NodeOf(digit, CellsAt(unit, uint16_t(slots & ~part)));
        if (first >= 0 && second >= 0)
            AddStrongLink(first, second, false);
    };
    if (std::popcount(slots) < 2)
        return;
    for (const uint16_t segment : SegmentsOf(unit))
        split(slots & segment);
    for (uint16_t rest = slots; rest; rest &= uint16_t(rest - 1))
        split(rest & uint16_t(-rest));
}
