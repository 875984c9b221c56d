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
