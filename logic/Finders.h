#pragma once
// The finders of the ladder. Each looks at a grid and returns every instance of its
// technique that changes the grid (places a digit or removes a candidate), in the order
// it meets them: units in index order (rows, columns, blocks), cells in reading order.
// A finder trusts the grid: on a grid whose candidates are wrong, its steps are too.
#include "CandidateGrid.h"
#include "Step.h"

#include <vector>

// An empty cell with one candidate left.
std::vector<Step> FindNakedSingles(const CandidateGrid& grid);
// A digit with one place left in a unit; blocks come first, as players scan.
std::vector<Step> FindHiddenSingles(const CandidateGrid& grid);
// A digit whose places in a block lie in one row or column (pointing), or whose places
// in a row or column lie in one block (claiming): it goes from the rest of the other unit.
std::vector<Step> FindLockedCandidates(const CandidateGrid& grid);
// n cells of a unit with n digits between them: those digits go from the unit's other cells.
std::vector<Step> FindNakedPairs(const CandidateGrid& grid);
std::vector<Step> FindNakedTriples(const CandidateGrid& grid);
std::vector<Step> FindNakedQuads(const CandidateGrid& grid);
// n digits of a unit with n places between them: every other digit goes from those places.
std::vector<Step> FindHiddenPairs(const CandidateGrid& grid);
std::vector<Step> FindHiddenTriples(const CandidateGrid& grid);
std::vector<Step> FindHiddenQuads(const CandidateGrid& grid);
// A digit whose places in n rows lie in n columns (or the other way round): it goes from
// those columns outside the n rows.
std::vector<Step> FindXWings(const CandidateGrid& grid);
std::vector<Step> FindSwordfish(const CandidateGrid& grid);
// A cell xy that sees a cell xz and a cell yz: one of the two holds z, so z goes from
// every cell that sees both.
std::vector<Step> FindXYWings(const CandidateGrid& grid);
// A cell xyz that sees a cell xz and a cell yz: z goes from every cell that sees all three.
std::vector<Step> FindXYZWings(const CandidateGrid& grid);
// Two lines of the same kind where a digit has two places each, two of them in one cross
// line: one of the two other places holds it, so it goes from every cell that sees both.
std::vector<Step> FindSkyscrapers(const CandidateGrid& grid);
// The same with a row and a column whose places meet in one block.
std::vector<Step> FindTwoStringKites(const CandidateGrid& grid);
// The fish of four lines.
std::vector<Step> FindJellyfish(const CandidateGrid& grid);
// Two cells xy that do not see each other, and a unit where x has two places, one seeing
// each cell: one of the two cells holds y, so y goes from every cell that sees both.
std::vector<Step> FindWWings(const CandidateGrid& grid);
// A chain of cells xy, each seeing the next: x and y alternate along it, so both go from
// every cell that sees two of its cells an odd number of links (at least 3) apart.
std::vector<Step> FindRemotePairs(const CandidateGrid& grid);
// Simple colouring of a digit along its strong links: two cells of opposite colour hold
// it between them, so it goes from every cell that sees both (trap); two cells of one
// colour see each other, so that colour is false and the digit goes from all its cells (wrap).
std::vector<Step> FindColourTraps(const CandidateGrid& grid);
std::vector<Step> FindColourWraps(const CandidateGrid& grid);
// A fish whose base lines have more places (the fin) in one block: the digit goes from the
// cells of the cover lines in that block outside the base lines. Sashimi: a base line has
// one place only in the cover lines.
std::vector<Step> FindFinnedXWings(const CandidateGrid& grid);
std::vector<Step> FindSashimiXWings(const CandidateGrid& grid);
std::vector<Step> FindFinnedSwordfish(const CandidateGrid& grid);
std::vector<Step> FindSashimiSwordfish(const CandidateGrid& grid);
// Unique rectangles: four empty cells in two rows, two columns and two blocks that all
// hold x and y. If they could only be x or y, the two digits could swap places and the
// puzzle would have two solutions; so on a puzzle with one solution that never happens.
// Three corners only x/y: x and y go from the fourth.
std::vector<Step> FindUniqueRectangles1(const CandidateGrid& grid);
// Two corners only x/y, the other two only x/y and the same z: z goes from every cell that sees both.
std::vector<Step> FindUniqueRectangles2(const CandidateGrid& grid);
// Two corners only x/y, the other two in one unit: their other digits, as one cell, make a
// naked subset with other cells of that unit, and its digits go from the rest of the unit.
std::vector<Step> FindUniqueRectangles3(const CandidateGrid& grid);
// Two corners only x/y, and x only in the other two within a unit they share: y goes from those two.
std::vector<Step> FindUniqueRectangles4(const CandidateGrid& grid);
// One corner only x/y, and x only in the rectangle in the row and the column of the
// opposite corner: y goes from the opposite corner.
std::vector<Step> FindHiddenRectangles(const CandidateGrid& grid);
// Every empty cell but one has two candidates, every digit two places in each unit but one
// digit three in the units of that cell: without that digit there, the puzzle would not
// have one solution, so it goes there.
std::vector<Step> FindBugPlusOne(const CandidateGrid& grid);
// Chains (ChainFinders.cpp): strong and weak links in turn, from a strong link to a strong
// link, so one of the two ends holds; what goes when either end holds goes. The shortest
// chain for each candidate that goes, shortest chains first.
// A chain of one digit's strong links, the links joined by cells that see each other.
std::vector<Step> FindXChains(const CandidateGrid& grid);
// A chain of cells with two candidates each, the cells joined by a digit they share.
std::vector<Step> FindXYChains(const CandidateGrid& grid);
// A chain of both kinds of links, with the places of a digit in a block that lie in one
// row or column as one node.
std::vector<Step> FindAics(const CandidateGrid& grid);
// Two almost locked sets (n cells of a unit with n + 1 digits) A and B and a digit x whose
// places in A all see those in B: one of them is locked, so a digit z of both goes from
// every cell that sees all its places in A and in B.
std::vector<Step> FindAlsXz(const CandidateGrid& grid);
// The places of a digit in a unit (two or three), tried one by one and followed by singles
// (Propagation.h): what follows in every case holds; a case that leads to a contradiction is
// false. Not every instance: the steps of the first units and digits, in index order, up to
// the one that makes eight steps, as trying them all at every state costs too much.
std::vector<Step> FindDigitForcingChains(const CandidateGrid& grid);
// The same over the candidates of a cell (two or three): the steps of the first such cell.
std::vector<Step> FindCellForcingChains(const CandidateGrid& grid);
