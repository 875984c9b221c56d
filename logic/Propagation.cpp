/*
 * Follows what placing one digit forces, in a copy of the grid's candidates. Assume places the
 * digit, then runs waves: FindSingles collects the naked and hidden singles that the last
 * placements made, and Place puts them in. The waves stop when nothing new follows, the wave limit
 * is reached, or a cell or a unit's digit runs out of places. Each placement keeps its cause, and
 * each removed candidate keeps a mark of what removed it, so the chain functions can walk back to
 * the assumption.
 */
#include "Propagation.h"

#include "DigitMasks.h"
#include "GridGeometry.h"

#include <algorithm>
#include <utility>

Propagation::Propagation(const CandidateGrid& grid)
{
    for (int cell = 0; cell < 81; ++cell) {
        masks[cell] = grid.Candidates(cell);
        values[cell] = uint8_t(grid.Value(cell));
        if (values[cell] != 0)
            for (const uint8_t unit : UnitsOf[cell])
                placedDigits[unit] |= DigitBit(values[cell]);
    }
    const CandidateGrid::UnitDigitPlaces places = grid.DigitPlacesOfUnits();
    for (int unit = 0; unit < UnitCount; ++unit)
        for (int index = 0; index < 9; ++index) {
            placesLeft[size_t(unit)][size_t(index)] = uint8_t(DigitCount(places[size_t(unit)][size_t(index)]));
            // A digit with at most one place in a unit from the start is already scarce, so its
            // first lost place there is checked for a single.
            if (placesLeft[size_t(unit)][size_t(index)] <= 1)
                scarceDigits[size_t(unit)] |= uint16_t(1u << index);
        }
    placedBy.fill(-1);
}

void Propagation::Assume(int position, int digit, int maxWaves)
{
    // The assumption is placement 0 and the root of every path: its parent is -1, and it names
    // itself as the candidate it came from.
    Place({ uint8_t(position), uint8_t(digit), -1, uint8_t(position), uint8_t(digit) });
    std::vector<Placement> singles;
    for (int wave = 0; wave < maxWaves; ++wave) {
        singles.clear();
        FindSingles(singles);
        if (contradiction != Contradiction::None || singles.empty())
            return;
        // A wave's singles are all found before any is placed, so two may clash. Only those whose
        // cell is still empty and still holds the digit are placed.
        for (const Placement& single : singles)
            if (values[single.position] == 0 && (masks[single.position] & DigitBit(single.digit)))
                Place(single);
    }
    singles.clear();
    FindSingles(singles); // the contradictions that the last wave made
}

void Propagation::Place(const Placement& placement)
{
    // Marks count from 1 so that a cause of 0 means never removed: placement index 0 marks with 1,
    // and mark m leads back to placement m - 1.
    const uint8_t mark = uint8_t(placementCount + 1);
    placedBy[placement.position] = int8_t(placementCount);
    placements[size_t(placementCount++)] = placement;
    const uint16_t bit = DigitBit(placement.digit);
    values[placement.position] = placement.digit;
    for (const uint8_t unit : UnitsOf[placement.position])
        placedDigits[unit] |= bit;
    // The placed digit leaves the cell without being removed, so it gets no cause. Its places drop
    // only when it was a candidate.
    const bool bolWasPlace = (masks[placement.position] & bit) != 0;
    const uint16_t others = masks[placement.position] & uint16_t(~bit);
    for (uint16_t rest = others; rest; rest &= uint16_t(rest - 1))
        cause[placement.position][std::countr_zero(rest)] = mark;
    goneDigits[placement.position] |= others;
    affected.Add(placement.position);
    masks[placement.position] = 0;
    // Each removed digit loses a place in the cell's three units. At one place or none it becomes
    // scarce for the next FindSingles.
    const auto changed = [&](int position, uint16_t digits) {
        for (const uint8_t unit : UnitsOf[position]) {
            changedDigits[unit] |= digits;
            for (uint16_t rest = digits; rest; rest &= uint16_t(rest - 1))
                if (--placesLeft[unit][size_t(std::countr_zero(rest))] <= 1)
                    scarceDigits[unit] |= uint16_t(rest & -rest);
        }
    };
    changed(placement.position, others);
    if (bolWasPlace) // placed: no longer a place
        for (const uint8_t unit : UnitsOf[placement.position])
            --placesLeft[unit][size_t(placement.digit - 1)];
    for (const uint8_t peer : PeerList[placement.position])
        if (masks[peer] & bit) {
            masks[peer] &= uint16_t(~bit);
            goneDigits[peer] |= bit;
            affected.Add(peer);
            changedCells.Add(peer);
            changed(peer, bit);
            cause[peer][placement.digit - 1] = mark;
        }
}

// The candidate removed last, by the highest mark, or 0 when the assumption removed none.
int Propagation::LastGoneDigit(int position) const
{
    const auto& gone = cause[position];
    const auto last = std::ranges::max_element(gone);
    return *last == 0 ? 0 : int(last - gone.begin()) + 1;
}

// The unit's cell that lost the digit last, or -1 when none did.
int Propagation::LastGonePlace(int unit, int digit) const
{
    int last = -1;
    for (const uint8_t cell : UnitCells[unit])
        if (cause[cell][digit - 1] != 0 && (last < 0 || cause[cell][digit - 1] > cause[last][digit - 1]))
            last = cell;
    return last;
}

void Propagation::FindSingles(std::vector<Placement>& singles)
{
    // Taking and clearing the changes here lets Place gather the next wave's.
    const CellSet cells = std::exchange(changedCells, CellSet{});
    const std::array<uint16_t, 27> digitsGone = std::exchange(changedDigits, {});
    for (int position = cells.NextFrom(0); position < 81; position = cells.NextFrom(position + 1)) {
        if (values[position] != 0 || (masks[position] & (masks[position] - 1)) != 0)
            continue; // filled, or two candidates left at least
        const int gone = LastGoneDigit(position);
        if (gone == 0)
            continue; // the grid's own single (or an empty cell), no consequence of the assumption
        if (masks[position] == 0) {
            contradiction = Contradiction::EmptyCell;
            contradictionPosition = position;
            return;
        }
        // A naked single: its parent is the placement that removed the cell's last other
        // candidate, which is what it came from.
        singles.push_back({ uint8_t(position), uint8_t(DigitOf(masks[position])),
            int8_t(cause[position][gone - 1] - 1), uint8_t(position), uint8_t(gone) });
    }
    for (int unit = 0; unit < UnitCount; ++unit) {
        // A new single or contradiction: a digit that lost a place in the unit, has one place
        // left there or none, and is not placed there.
        for (uint16_t digits = digitsGone[size_t(unit)] & scarceDigits[size_t(unit)] & ~placedDigits[size_t(unit)]; digits;
             digits &= uint16_t(digits - 1)) {
            const int digit = std::countr_zero(digits) + 1;
            const int left = placesLeft[size_t(unit)][size_t(digit - 1)];
            const int gone = LastGonePlace(unit, digit);
            if (gone < 0)
                continue;
            // No place is left, and the contradiction is told through the cell that lost the digit
            // last.
            if (left == 0) {
                contradiction = Contradiction::DigitWithoutPlace;
                contradictionUnit = unit;
                contradictionDigit = digit;
                contradictionPosition = gone;
                return;
            }
            const auto holds = [&](uint8_t cell) { return (masks[cell] & DigitBit(digit)) != 0; };
            // One place is left, so exactly one cell still holds the digit.
            const uint8_t place = *std::ranges::find_if(UnitCells[unit], holds);
            singles.push_back({ place, uint8_t(digit), int8_t(cause[gone][digit - 1] - 1), uint8_t(gone), uint8_t(digit) });
        }
    }
}

// Collects the parent links back to the assumption, then adds them in order. Each placement after
// the first is preceded by its forcing candidate as an off node.
void Propagation::AddPathTo(int placement, Chain& chain) const
{
    std::vector<int> path;
    for (int at = placement; at >= 0; at = placements[at].parent)
        path.push_back(at);
    for (auto at = path.rbegin(); at != path.rend(); ++at) {
        const Placement& step = placements[*at];
        if (step.parent >= 0)
            chain.push_back({ { CellIndex(step.viaPosition) }, step.viaDigit, false });
        chain.push_back({ { CellIndex(step.position) }, step.digit, true });
    }
}

Chain Propagation::ChainTo(int position, int digit, bool bolOn) const
{
    Chain chain;
    if (bolOn) {
        // On: the path to the placement made in the cell.
        AddPathTo(placedBy[position], chain);
    } else {
        // Off: the path to the placement that removed the digit, then the candidate itself.
        AddPathTo(cause[position][digit - 1] - 1, chain);
        chain.push_back({ { CellIndex(position) }, digit, false });
    }
    return chain;
}

Chain Propagation::ChainToContradiction() const
{
    if (contradiction == Contradiction::EmptyCell)
        return ChainTo(contradictionPosition, LastGoneDigit(contradictionPosition), false);
    return ChainTo(contradictionPosition, contradictionDigit, false);
}
