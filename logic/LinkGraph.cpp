#include "LinkGraph.h"

#include "DigitMasks.h"
#include "GridGeometry.h"

#include <algorithm>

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

// For each set of slots that is not empty, the first segment that holds them all; -1 when
// none does (and for the empty set).
template <size_t Count> constexpr std::array<int8_t, 512> SegmentTable(const std::array<uint16_t, Count>& segments)
{
    std::array<int8_t, 512> table{};
    for (size_t slots = 0; slots < table.size(); ++slots) {
        table[slots] = -1;
        for (size_t segment = 0; segment < Count && slots != 0; ++segment)
            if ((slots & ~size_t(segments[segment])) == 0) {
                table[slots] = int8_t(segment);
                break;
            }
    }
    return table;
}
constexpr std::array<int8_t, 512> LineSegmentOf = SegmentTable(LineSegments);
constexpr std::array<int8_t, 512> BlockSegmentOf = SegmentTable(BlockSegments);

// For each set of a block's slots, the segments of the block that hold two of them or
// three, as bits: where the set has a group.
constexpr std::array<uint8_t, 512> GroupSegmentsOf = [] {
    std::array<uint8_t, 512> table{};
    for (size_t slots = 0; slots < table.size(); ++slots)
        for (size_t segment = 0; segment < BlockSegments.size(); ++segment)
            if (std::popcount(slots & BlockSegments[segment]) >= 2)
                table[slots] |= uint8_t(1u << segment);
    return table;
}();

int SegmentHolding(int unit, uint16_t slots)
{
    return unit < FirstBlockUnit ? LineSegmentOf[slots] : BlockSegmentOf[slots];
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

// A link from one node to another as one number, so that links sort by node and a link
// found twice (a pair of places in a row and in a block) shows as the same number.
uint64_t LinkKey(int from, int to, bool bolInCell)
{
    return uint64_t(from) << 32 | uint64_t(to) << 1 | uint64_t(bolInCell);
}

// The links, each given both ways as a key, grouped by node: the list and where each
// node's links start (one entry more than nodes, for the end of the last). Each node has
// a few links only: they are counted out to their nodes, then sorted and made unique there.
void Group(const std::vector<uint64_t>& keys, int nodeCount, std::vector<Link>& links, std::vector<int>& start)
{
    start.assign(size_t(nodeCount) + 1, 0);
    for (const uint64_t key : keys)
        ++start[size_t(key >> 32) + 1];
    for (size_t node = 0; node < size_t(nodeCount); ++node)
        start[node + 1] += start[node];
    std::vector<uint64_t> placed(keys.size());
    std::vector<int> filled(start.begin(), start.end() - 1);
    for (const uint64_t key : keys)
        placed[size_t(filled[size_t(key >> 32)]++)] = key;
    links.reserve(keys.size());
    for (size_t node = 0; node < size_t(nodeCount); ++node) {
        const auto first = placed.begin() + start[node], last = placed.begin() + start[node + 1];
        std::sort(first, last);
        start[node] = int(links.size());
        for (auto key = first; key != last; ++key)
            if (key == first || *key != key[-1])
                links.push_back({ int(uint32_t(*key) >> 1), bool(*key & 1) });
    }
    start[size_t(nodeCount)] = int(links.size());
}
}

LinkGraph::LinkGraph(const CandidateGrid& grid)
{
    // Every candidate and every group is numbered first, in the order of the nodes, to find
    // the strong links; only those with a strong link become nodes: a chain leaves a node it
    // reached by a weak link along a strong one.
    int count = 0;
    candidateNode.fill(-1);
    for (int position = 0; position < 81; ++position)
        for (uint16_t rest = grid.Candidates(position); rest; rest &= uint16_t(rest - 1)) {
            cellsOfDigit[size_t(DigitOf(rest) - 1)].Add(position);
            candidateNode[size_t(position * 9 + DigitOf(rest) - 1)] = count++;
        }
    const CandidateGrid::UnitDigitPlaces places = grid.DigitPlacesOfUnits();
    const auto blockPlaces = [&](size_t block, size_t digit) { return places[size_t(FirstBlockUnit) + block][digit]; };
    for (auto& ofBlock : groupAt)
        for (auto& ofDigit : ofBlock)
            ofDigit.fill(-1);
    for (size_t block = 0; block < 9; ++block)
        for (size_t digit = 0; digit < 9; ++digit)
            for (unsigned segments = GroupSegmentsOf[blockPlaces(block, digit)]; segments; segments &= segments - 1)
                groupAt[block][digit][size_t(std::countr_zero(segments))] = count++;

    std::vector<uint64_t> strongKeys;
    for (int position = 0; position < 81; ++position) {
        const uint16_t candidates = grid.Candidates(position);
        if (DigitCount(candidates) != 2)
            continue;
        const int first = candidateNode[size_t(position * 9 + DigitOf(candidates) - 1)];
        const int second = candidateNode[size_t(position * 9 + std::bit_width(candidates) - 1)];
        strongKeys.push_back(LinkKey(first, second, true));
        strongKeys.push_back(LinkKey(second, first, true));
    }
    for (int unit = 0; unit < UnitCount; ++unit)
        for (int digit = 1; digit <= 9; ++digit)
            AddUnitLinks(unit, digit, places[size_t(unit)][size_t(digit - 1)], strongKeys);
    std::vector<Link> numberedStrong;
    std::vector<int> numberedStart;
    Group(strongKeys, count, numberedStrong, numberedStart);

    // The nodes, numbered anew in the same order: renumber(number) turns a candidate's or a
    // group's first number into its node's, or into -1 and false when it has no strong link.
    std::vector<int> kept(size_t(count), -1), numberOf; // the new number of each, the old of each node
    const auto renumber = [&](int& number) {
        if (numberedStart[size_t(number) + 1] == numberedStart[size_t(number)]) {
            number = -1;
            return false;
        }
        kept[size_t(number)] = int(numberOf.size());
        numberOf.push_back(number);
        number = kept[size_t(number)];
        return true;
    };
    for (int position = 0; position < 81; ++position)
        for (uint16_t rest = grid.Candidates(position); rest; rest &= uint16_t(rest - 1))
            if (renumber(candidateNode[size_t(position * 9 + DigitOf(rest) - 1)])) {
                CellSet cell;
                cell.Add(position);
                nodes.push_back({ cell, PeersOf[position], DigitOf(rest), position });
            }
    cellNodeCount = NodeCount();
    for (size_t block = 0; block < 9; ++block)
        for (size_t digit = 0; digit < 9; ++digit)
            for (unsigned segments = GroupSegmentsOf[blockPlaces(block, digit)]; segments; segments &= segments - 1) {
                const size_t segment = size_t(std::countr_zero(segments));
                if (!renumber(groupAt[block][digit][segment]))
                    continue;
                const CellSet cells = CellsAt(FirstBlockUnit + int(block), blockPlaces(block, digit) & BlockSegments[segment]);
                nodes.push_back({ cells, SeenByAllOf(cells), int(digit) + 1, -1 });
                groupSegments[block][digit] |= uint8_t(1u << segment);
                blocksWithGroups[digit] |= uint16_t(1u << block);
            }
    strongStart.assign(1, 0);
    for (const int number : numberOf) {
        for (int link = numberedStart[size_t(number)]; link < numberedStart[size_t(number) + 1]; ++link)
            strong.push_back({ kept[size_t(numberedStrong[size_t(link)].to)], numberedStrong[size_t(link)].bolInCell });
        strongStart.push_back(int(strong.size()));
    }

    std::array<CellSet, 9> placesOfNodes;
    for (int node = 0; node < cellNodeCount; ++node)
        placesOfNodes[size_t(nodes[size_t(node)].digit - 1)].Add(nodes[size_t(node)].position);
    weakStart.reserve(nodes.size() + 1);
    weakStart.assign(1, 0);
    weak.reserve(nodes.size() * 8);
    for (const LinkNode& from : nodes) {
        if (from.position >= 0)
            for (uint16_t rest = grid.Candidates(from.position) & ~DigitBit(from.digit); rest; rest &= uint16_t(rest - 1))
                if (const int to = candidateNode[size_t(from.position * 9 + DigitOf(rest) - 1)]; to >= 0)
                    weak.push_back({ to, true });
        const CellSet seenPlaces = from.seen & placesOfNodes[size_t(from.digit - 1)];
        for (int position = seenPlaces.NextFrom(0); position < 81; position = seenPlaces.NextFrom(position + 1))
            weak.push_back({ candidateNode[size_t(position * 9 + from.digit - 1)], false });
        AddGroupsSeenBy(from);
        weakStart.push_back(int(weak.size()));
    }
}

void LinkGraph::AddGroupsSeenBy(const LinkNode& from)
{
    // A node (its cells lie in one block) sees all of a group in its own block, or in another
    // block in its row or column, if its cells lie in one: those are looked up, block by
    // block, in the order of the groups.
    const int first = from.cells.NextFrom(0);
    bool bolOneRow = true, bolOneColumn = true;
    for (int position = from.cells.NextFrom(first + 1); position < 81; position = from.cells.NextFrom(position + 1)) {
        bolOneRow &= RowOf(position) == RowOf(first);
        bolOneColumn &= ColumnOf(position) == ColumnOf(first);
    }
    const int home = BlockOf(first);
    const uint8_t inRow = bolOneRow ? uint8_t(1u << RowOf(first) % 3) : 0;
    const uint8_t inColumn = bolOneColumn ? uint8_t(1u << (3 + ColumnOf(first) % 3)) : 0;
    const unsigned band = 0x007u << home / 3 * 3, stack = 0x049u << home % 3;
    unsigned blocks = (1u << home) | (bolOneRow ? band : 0) | (bolOneColumn ? stack : 0);
    for (blocks &= blocksWithGroups[size_t(from.digit - 1)]; blocks; blocks &= blocks - 1) {
        const int block = std::countr_zero(blocks);
        uint8_t segments = groupSegments[size_t(block)][size_t(from.digit - 1)];
        if (block != home)
            segments &= block / 3 == home / 3 ? inRow : block % 3 == home % 3 ? inColumn : 0;
        for (; segments; segments &= uint8_t(segments - 1)) {
            const int group = groupAt[size_t(block)][size_t(from.digit - 1)][size_t(std::countr_zero(segments))];
            if ((nodes[size_t(group)].cells & from.seen) == nodes[size_t(group)].cells)
                weak.push_back({ group, false });
        }
    }
}

int LinkGraph::NodeOf(int digit, int unit, uint16_t slots, uint16_t places) const
{
    if (DigitCount(slots) == 1)
        return candidateNode[size_t(UnitCells[unit][std::countr_zero(slots)] * 9 + digit - 1)];
    // A group is all the places of the digit in one segment of the unit: in a block, a segment
    // of the block; in a row or column, its three cells in one block, a row or column segment
    // of that block.
    const int index = SegmentHolding(unit, slots);
    if (index < 0 || slots != (places & SegmentsOf(unit)[size_t(index)]))
        return -1;
    int block = 0, blockSegment = 0;
    if (unit >= FirstBlockUnit) {
        block = unit - FirstBlockUnit;
        blockSegment = index;
    } else if (unit >= FirstColumnUnit) {
        const int column = unit - FirstColumnUnit;
        block = index * 3 + column / 3;
        blockSegment = 3 + column % 3;
    } else {
        block = unit / 3 * 3 + index;
        blockSegment = unit % 3;
    }
    return groupAt[size_t(block)][size_t(digit - 1)][size_t(blockSegment)];
}

// For each set of three to six slots of a row or column (0) or a block (1), the ways to split
// it in two nodes: one place or one group, and the rest when the rest is a node too. A group
// is all the slots of the set in one segment, two or three of them.
struct UnitSplits {
    std::array<uint16_t, 12> parts; // one side of each split
    int count = 0;
};
constexpr std::array<std::array<UnitSplits, 512>, 2> SplitsOf = [] {
    std::array<std::array<UnitSplits, 512>, 2> table{};
    for (size_t kind = 0; kind < 2; ++kind) {
        const std::span<const uint16_t> segments = kind == 0 ? std::span<const uint16_t>(LineSegments)
                                                             : std::span<const uint16_t>(BlockSegments);
        for (size_t slots = 0; slots < 512; ++slots) {
            const int count = std::popcount(slots);
            if (count < 3 || count > 6)
                continue;
            const auto isNode = [&](size_t part) {
                if (std::popcount(part) == 1)
                    return true;
                for (const uint16_t segment : segments)
                    if ((part & ~size_t(segment)) == 0)
                        return part == (slots & segment);
                return false;
            };
            const auto split = [&](size_t part) {
                if (part != 0 && part != slots && isNode(part) && isNode(slots & ~part))
                    table[kind][slots].parts[size_t(table[kind][slots].count++)] = uint16_t(part);
            };
            for (const uint16_t segment : segments)
                split(slots & segment);
            for (size_t rest = slots; rest; rest &= rest - 1)
                split(rest & (~rest + 1));
        }
    }
    return table;
}();

// The digit's places in the unit, split in two nodes (so no more than six places in all).
void LinkGraph::AddUnitLinks(int unit, int digit, uint16_t slots, std::vector<uint64_t>& keys) const
{
    const int count = DigitCount(slots);
    if (count < 2 || count > 6)
        return;
    if (count == 2) { // the common case: two places, two cells
        const int first = candidateNode[size_t(UnitCells[unit][std::countr_zero(slots)] * 9 + digit - 1)];
        const int second = candidateNode[size_t(UnitCells[unit][std::bit_width(slots) - 1] * 9 + digit - 1)];
        keys.push_back(LinkKey(first, second, false));
        keys.push_back(LinkKey(second, first, false));
        return;
    }
    const UnitSplits& splits = SplitsOf[unit < FirstBlockUnit ? 0 : 1][slots];
    for (int index = 0; index < splits.count; ++index) {
        const uint16_t part = splits.parts[size_t(index)];
        const int first = NodeOf(digit, unit, part, slots);
        const int second = NodeOf(digit, unit, uint16_t(slots & ~part), slots);
        if (first >= 0 && second >= 0) {
            keys.push_back(LinkKey(first, second, false));
            keys.push_back(LinkKey(second, first, false));
        }
    }
}
