#pragma once
// The links between the candidates of a grid that chains run along. A node is a digit in
// one cell, or in a group: the places of a digit in a block that lie in one row or column,
// two or three of them. Two nodes are linked strongly when at least one of them holds the
// digit (a digit's only two places in a unit, a cell's only two candidates), weakly when
// not both do (the same digit in places that all see each other, two digits of one cell).
// Chains alternate the two: only candidates and groups with a strong link are nodes.
#include "CandidateGrid.h"
#include "CellSet.h"

#include <array>
#include <span>
#include <vector>

struct LinkNode {
    CellSet cells;
    CellSet seen; // the cells that see all of them
    int digit;
    int position; // the cell of a node of one cell, -1 for a group
};

struct Link {
    int to;
    bool bolInCell; // between two digits of one cell
};

class LinkGraph {
public:
    explicit LinkGraph(const CandidateGrid& grid);

    int NodeCount() const { return int(nodes.size()); }
    // The nodes of one cell come first, numbered 0 to CellNodeCount() - 1; the groups follow.
    int CellNodeCount() const { return cellNodeCount; }
    const LinkNode& Node(int node) const { return nodes[size_t(node)]; }
    size_t LinkCount() const { return strong.size() + weak.size(); }
    std::span<const Link> StrongLinks(int node) const { return LinksOf(strong, strongStart, node); }
    std::span<const Link> WeakLinks(int node) const { return LinksOf(weak, weakStart, node); }
    // The cells where the digit is a candidate.
    const CellSet& PlacesOf(int digit) const { return cellsOfDigit[size_t(digit - 1)]; }

private:
    // The links of each node lie together in one list, those of node n from start[n] on.
    static std::span<const Link> LinksOf(const std::vector<Link>& links, const std::vector<int>& start, int node)
    {
        return { links.data() + start[size_t(node)], links.data() + start[size_t(node) + 1] };
    }
    // The node of the digit in exactly these slots of the unit, -1 when there is none;
    // `places` are all the digit's slots in the unit.
    int NodeOf(int digit, int unit, uint16_t slots, uint16_t places) const;
    // The strong links of a digit in a unit, from its places there (slots), both ways, as
    // keys (LinkKey).
    void AddUnitLinks(int unit, int digit, uint16_t slots, std::vector<uint64_t>& keys) const;
    // The weak links of a node to the groups of its digit whose cells it all sees.
    void AddGroupsSeenBy(const LinkNode& from);

    std::vector<LinkNode> nodes;
    int cellNodeCount = 0;
    std::array<int, 81 * 9> candidateNode; // -1 where the digit is no candidate, or no node
    // Per block, digit - 1 and segment of the block (BlockSegments), the group node or -1.
    std::array<std::array<std::array<int, 6>, 9>, 9> groupAt;
    // The same as bits, looked up in the search for groups a node sees: per block and
    // digit - 1 the segments with a group, per digit - 1 the blocks with one.
    std::array<std::array<uint8_t, 9>, 9> groupSegments{};
    std::array<uint16_t, 9> blocksWithGroups{};
    std::vector<Link> strong, weak;
    std::vector<int> strongStart, weakStart;
    std::array<CellSet, 9> cellsOfDigit;
};
