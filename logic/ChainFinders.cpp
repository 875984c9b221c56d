// X-chains, XY-chains and alternating inference chains: one breadth-first search over the
// links of the grid (LinkGraph.h), each technique walking only its own kinds of links.
// A chain starts and ends with a strong link, and strong and weak links alternate: if
// the start does not hold its digit, the next node does, so the one after it does not, and
// so on to the end, which then holds. So one of the two ends holds, and every candidate
// that goes whenever either end holds goes.
#include "DigitMasks.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "LastGridCache.h"
#include "LinkGraph.h"

#include <algorithm>
#include <span>

namespace {
// Chains of two nodes are a strong link alone (no more than locked candidates show); the
// shortest chain has two strong links and the weak link between them.
constexpr int MinChainNodes = 4;
// Longer chains are hard to follow by eye and to read as a sentence, and rarely needed: with
// up to 16 nodes the ladder solves 11 more of the 1465 puzzles of top1465 than with 12, with
// up to 8 it solves 69 fewer.
constexpr int MaxChainNodes = 12;

// The links a technique's chains may use; weak links between cells all may.
struct ChainKind {
    Technique technique;
    bool bolGroups;             // groups of cells as nodes
    bool bolStrongInCell;       // a cell's only two candidates
    bool bolStrongBetweenCells; // a digit whose places in a unit form two nodes
    bool bolWeakInCell;         // two digits of one cell
};
constexpr ChainKind XChainKind{ Technique::XChain, false, false, true, false };
constexpr ChainKind XYChainKind{ Technique::XYChain, false, true, false, false };
constexpr ChainKind AicKind{ Technique::Aic, true, true, true, true };

template <ChainKind Kind> bool Allows(const LinkGraph& graph, const Link& link, bool bolStrong)
{
    if (!Kind.bolGroups && link.to >= graph.CellNodeCount())
        return false;
    if (bolStrong)
        return link.bolInCell ? Kind.bolStrongInCell : Kind.bolStrongBetweenCells;
    return !link.bolInCell || Kind.bolWeakInCell;
}

std::vector<int> CellIndices(const CellSet& cells)
{
    std::vector<int> indices;
    for (int position = cells.NextFrom(0); position < 81; position = cells.NextFrom(position + 1))
        indices.push_back(CellIndex(position));
    return indices;
}

// The step of a chain of nodes, from its start to its end.
Step ChainStep(Technique technique, const LinkGraph& graph, const std::vector<int>& nodes,
    std::vector<CellDigit> eliminations)
{
    Chain chain;
    std::vector<int> cells;
    for (size_t index = 0; index < nodes.size(); ++index) {
        const LinkNode& node = graph.Node(nodes[index]);
        chain.push_back({ CellIndices(node.cells), node.digit, index % 2 == 1 });
        for (const int cell : chain.back().cells)
            if (std::ranges::find(cells, cell) == cells.end())
                cells.push_back(cell);
    }
    const int first = chain.front().digit;
    const int last = chain.back().digit;
    std::vector<int> digits{ first };
    if (last != first)
        digits.push_back(last);
    return { technique, std::move(cells), {}, std::move(digits), {}, std::move(eliminations), { std::move(chain) } };
}

// Calls take(candidate) (position * 9 + digit - 1), in that order, for every candidate
// that goes when either of two nodes holds its digit: a node takes its digit from every
// cell that sees all of its cells, and a node of one cell takes the cell's other digits.
// Nodes of two digits are both of one cell.
template <class Take>
void ForEachExcludedByBoth(
    const CandidateGrid& grid, const LinkGraph& graph, const LinkNode& one, const LinkNode& other, const Take& take)
{
    if (one.digit == other.digit) {
        const CellSet cells = one.seen & other.seen & graph.PlacesOf(one.digit);
        for (int position = cells.NextFrom(0); position < 81; position = cells.NextFrom(position + 1))
            take(size_t(position * 9 + one.digit - 1));
        return;
    }
    if (one.position == other.position) { // the cell's other digits
        for (uint16_t rest = grid.Candidates(one.position) & ~DigitBit(one.digit) & ~DigitBit(other.digit); rest;
             rest &= uint16_t(rest - 1))
            take(size_t(one.position * 9 + std::countr_zero(rest)));
        return;
    }
    // Each digit from the other's cell, when the cells see each other.
    const LinkNode& first = one.position < other.position ? one : other;
    const LinkNode& second = one.position < other.position ? other : one;
    if (!first.seen.Has(second.position))
        return;
    if (grid.Has(first.position, second.digit))
        take(size_t(first.position * 9 + second.digit - 1));
    if (grid.Has(second.position, first.digit))
        take(size_t(second.position * 9 + first.digit - 1));
}

// The graph of the grid, with groups: it serves all three kinds of chains (a kind without
// groups leaves the group nodes out), so the one of the last grid is kept. Between cells the
// links and their order are the same with groups or without: the groups come after the cells.
const LinkGraph& GraphOf(const CandidateGrid& grid)
{
    thread_local LastGridCache<LinkGraph> graphs;
    return graphs.Of(grid, [](const CandidateGrid& of) { return LinkGraph(of); });
}

// The steps a kind of chain may take from each state of the search, a node taken out (2 x
// node) or put in (2 x node + 1): from a node taken out along its strong links to a node put
// in, from a node put in along its weak links to a node taken out. A node that the kind leaves
// without a strong link would end every chain that takes it out there: no step goes to it
// (a chain ends with a node put in). Each state's steps are listed when the search first
// leaves it: the chains of one digit or of cells with two candidates reach few states.
template <ChainKind Kind> class StateLinks {
public:
    explicit StateLinks(const LinkGraph& graph)
        : graph(graph), listed(size_t(2 * graph.NodeCount())), continues(size_t(graph.NodeCount()), Unknown)
    {
        to.reserve(graph.LinkCount()); // each link is listed once at most: `to` never moves
    }

    std::span<const int> From(int state)
    {
        Listed& steps = listed[size_t(state)];
        if (!steps.bolListed) {
            steps.first = int(to.size());
            if (state % 2 == 0) {
                for (const Link& link : graph.StrongLinks(state / 2))
                    if (Allows<Kind>(graph, link, true))
                        to.push_back(2 * link.to + 1);
            } else {
                for (const Link& link : graph.WeakLinks(state / 2))
                    if (Allows<Kind>(graph, link, false) && Continues(link.to))
                        to.push_back(2 * link.to);
            }
            steps.last = int(to.size());
            steps.bolListed = true;
        }
        return { to.data() + steps.first, to.data() + steps.last };
    }

private:
    struct Listed {
        int first = 0, last = 0;
        bool bolListed = false;
    };
    enum : char { Unknown = 2 };

    bool Continues(int node)
    {
        char& known = continues[size_t(node)];
        if (known == Unknown)
            known = std::ranges::any_of(
                graph.StrongLinks(node), [&](const Link& link) { return Allows<Kind>(graph, link, true); });
        return known;
    }

    const LinkGraph& graph;
    std::vector<Listed> listed;
    std::vector<char> continues;
    std::vector<int> to;
};

template <ChainKind Kind> std::vector<Step> FindChains(const CandidateGrid& grid)
{
    const LinkGraph& graph = GraphOf(grid);
    // A chain starts at a node of one cell; a group may lie inside it or at its end. Each
    // chain is found from both of its ends, so this leaves out only the chains between two
    // groups: searching from the groups too took as long again on top1465 for 1.6 % more
    // chains, and the ladder solved the same puzzles.
    const int starts = graph.CellNodeCount();
    const size_t states = size_t(2 * graph.NodeCount()); // a node taken out (even) or put in (odd)
    // Per state, the start whose search reached it last, and how: from which state, after how many links.
    struct Reached {
        int start = -1;
        int parent = 0;
        int links = 0;
    };
    std::vector<Reached> reached(states);
    std::vector<int> queue(states); // each state enters the queue at most once per start
    StateLinks<Kind> next(graph);
    std::vector<std::vector<int>> chains;
    std::array<int, 81 * 9> shortest; // per candidate, the shortest chain that removes it
    shortest.fill(-1);

    // The chain from start to the end node that is put in, when it removes a candidate that
    // no chain found before removes with as few nodes.
    const auto conclude = [&](int start, int end) {
        const LinkNode& first = graph.Node(start);
        const LinkNode& last = graph.Node(end);
        if (first.digit != last.digit && (first.position < 0 || last.position < 0))
            return; // ends of two digits are told as cells; a group there is rare, left out
        const size_t length = size_t(reached[size_t(2 * end + 1)].links + 1);
        std::vector<size_t> gained;
        ForEachExcludedByBoth(grid, graph, first, last, [&](size_t candidate) {
            if (shortest[candidate] < 0 || chains[size_t(shortest[candidate])].size() > length)
                gained.push_back(candidate);
        });
        if (gained.empty())
            return;
        std::vector<int> nodes;
        for (int state = 2 * end + 1; state != 2 * start; state = reached[size_t(state)].parent)
            nodes.push_back(state / 2);
        nodes.push_back(start);
        std::ranges::reverse(nodes);
        std::vector<int> sorted = nodes;
        std::ranges::sort(sorted);
        if (std::ranges::adjacent_find(sorted) != sorted.end())
            return; // through a node twice, once put in and once taken out: no chain to show
        for (const size_t candidate : gained)
            shortest[candidate] = int(chains.size());
        chains.push_back(std::move(nodes));
    };

    for (int start = 0; start < starts; ++start) {
        queue[0] = 2 * start;
        size_t queued = 1;
        reached[size_t(2 * start)] = { start, 0, 0 };
        for (size_t head = 0; head < queued; ++head) {
            const int state = queue[head];
            const int links = reached[size_t(state)].links;
            if (state % 2 == 1 && links + 1 >= MinChainNodes)
                conclude(start, state / 2);
            if (links + 1 == MaxChainNodes)
                continue;
            for (const int to : next.From(state)) {
                Reached& step = reached[size_t(to)];
                if (step.start == start)
                    continue;
                step = { start, state, links + 1 };
                queue[queued++] = to;
            }
        }
    }

    if (chains.empty())
        return {};
    std::vector<std::vector<CellDigit>> eliminations(chains.size());
    for (size_t candidate = 0; candidate < shortest.size(); ++candidate)
        if (shortest[candidate] >= 0)
            eliminations[size_t(shortest[candidate])].push_back({ CellIndex(int(candidate / 9)), int(candidate % 9) + 1 });
    std::vector<size_t> order;
    for (size_t chain = 0; chain < chains.size(); ++chain)
        if (!eliminations[chain].empty())
            order.push_back(chain);
    std::ranges::stable_sort(order, {}, [&](size_t chain) { return chains[chain].size(); });
    std::vector<Step> steps;
    for (const size_t chain : order)
        steps.push_back(ChainStep(Kind.technique, graph, chains[chain], std::move(eliminations[chain])));
    return steps;
}
}

std::vector<Step> FindXChains(const CandidateGrid& grid)
{
    return FindChains<XChainKind>(grid);
}

std::vector<Step> FindXYChains(const CandidateGrid& grid)
{
    return FindChains<XYChainKind>(grid);
}

std::vector<Step> FindAics(const CandidateGrid& grid)
{
    return FindChains<AicKind>(grid);
}
