/*
 * Builds and updates the candidate grid. A grid starts either with every candidate or from a
 * clsShadow. Place strikes the placed digit from its peers, and Apply cuts a step down to the
 * changes it really made. DigitPlacesOfUnits turns the masks into per-unit digit places and is
 * cached per thread for the last grid asked. The other queries only read the state.
 */
#include "CandidateGrid.h"

#include "DigitMasks.h"
#include "GridGeometry.h"
#include "LastGridCache.h"
#include "UnitMasks.h"
#include "clsShadow.h"

#include <algorithm>

CandidateGrid::CandidateGrid()
{
    masks.fill(AllDigits);
}

CandidateGrid::CandidateGrid(const clsShadow& grid)
{
    const UnitMasks units(grid); // digits 1..9 only
    for (int position = 0; position < 81; ++position) {
        const int value = grid.At(position).FieldValue;
        // Any other value counts as empty. Both arrays start zeroed, so a filled cell keeps mask 0
        // and an empty cell keeps value 0.
        if (value >= 1 && value <= 9)
            values[position] = uint8_t(value);
        else
            masks[position] = units.FreeDigits(position);
    }
}

void CandidateGrid::Place(int position, int digit)
{
    values[position] = uint8_t(digit);
    // Clearing the mask keeps the rule that a filled cell has no candidates, which IsBroken and
    // MakeDigitPlacesOfUnits rely on.
    masks[position] = 0;
    for (const uint8_t peer : PeerList[position])
        Eliminate(peer, digit);
}

Step CandidateGrid::Apply(Step step)
{
    size_t kept = 0;
    for (const CellDigit& placement : step.placements) {
        const int position = PositionOf(placement.cell);
        // A placement counts only while its cell is empty and the digit is still a candidate. Kept
        // entries are moved to the front in their order. Example: with placements A5 and B5 in
        // peer cells, placing A5 strikes 5 from B, so only A5 is returned.
        if (values[position] == 0 && Has(position, placement.digit)) {
            Place(position, placement.digit);
            step.placements[kept++] = placement;
        }
    }
    step.placements.resize(kept);
    kept = 0;
    // Eliminations run after the placements, so a candidate that a placement already struck from a
    // peer is dropped from the returned step.
    for (const CellDigit& elimination : step.eliminations) {
        const int position = PositionOf(elimination.cell);
        if (Has(position, elimination.digit)) {
            Eliminate(position, elimination.digit);
            step.eliminations[kept++] = elimination;
        }
    }
    step.eliminations.resize(kept);
    return step;
}

CandidateGrid::UnitDigitPlaces CandidateGrid::DigitPlacesOfUnits() const
{
    // The finders on the ladder ask for the places of the same grid one after another.
    thread_local LastGridCache<UnitDigitPlaces> kept;
    return kept.Of(*this, [](const CandidateGrid& grid) { return grid.MakeDigitPlacesOfUnits(); });
}

CandidateGrid::UnitDigitPlaces CandidateGrid::MakeDigitPlacesOfUnits() const
{
    // One pass over the cells: a cell is slot `column` of its row, slot `row` of its column.
    UnitDigitPlaces places{};
    for (int position = 0; position < 81; ++position) {
        const int row = RowOf(position), column = ColumnOf(position);
        // Example: position 40 is row 4, column 4, so slotInBlock = 1*3 + 1 = 4 of block 4.
        const int block = FirstBlockUnit + BlockOf(position), slotInBlock = row % 3 * 3 + column % 3;
        for (uint16_t rest = masks[position]; rest; rest &= uint16_t(rest - 1)) {
            // countr_zero gives the digit index 0..8, which is digit - 1. The loop clears the
            // lowest bit each pass.
            const int digit = std::countr_zero(rest);
            places[row][digit] |= uint16_t(1u << column);
            places[FirstColumnUnit + column][digit] |= uint16_t(1u << row);
            places[block][digit] |= uint16_t(1u << slotInBlock);
        }
    }
    return places;
}

std::vector<CellDigit> CandidateGrid::SeenByAll(std::initializer_list<int> positions, int digit) const
{
    // Starting from all bits set, each intersection keeps only cells that are peers of every given
    // position.
    CellSet peers{ ~uint64_t(0), ~uint64_t(0) };
    for (const int position : positions)
        peers = peers & PeersOf[position];
    std::vector<CellDigit> seen;
    for (int position = peers.NextFrom(0); position < 81; position = peers.NextFrom(position + 1))
        if (Has(position, digit))
            seen.push_back({ CellIndex(position), digit });
    return seen;
}

bool CandidateGrid::IsSolved() const
{
    return std::ranges::none_of(values, [](uint8_t value) { return value == 0; });
}

bool CandidateGrid::IsBroken() const
{
    // Filled cells also have mask 0, so the value test keeps them from counting as broken.
    for (int position = 0; position < 81; ++position)
        if (values[position] == 0 && masks[position] == 0)
            return true;
    return false;
}

std::string CandidateGrid::Line() const
{
    std::string line(81, '.');
    for (int position = 0; position < 81; ++position)
        if (values[position])
            line[position] = char('0' + values[position]);
    return line;
}
