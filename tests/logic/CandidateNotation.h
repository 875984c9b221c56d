#pragma once
// Grids with candidates for the finder tables, written as a few words applied in order
// to a grid whose cells are all empty with all nine candidates:
//   "15=37"  cell 15 has the candidates 3 and 7      "15+37"  adds 3 and 7 to cell 15
//   "15-37"  removes 3 and 7 from cell 15            "15:4"   places 4 in cell 15
//   "r1-37", "c5-37", "b2-37"  removes 3 and 7 from every cell of row 1 / column 5 / block 2
// Placed(line) gives the words that place the digits of a grid line, for a grid late in a solve.
// Steps are written back as one line: technique, cells, units, digits, changes.
#include "CandidateGrid.h"
#include "DigitMasks.h"
#include "GridGeometry.h"
#include "Step.h"

#include <sstream>
#include <stdexcept>
#include <string>

inline uint16_t DigitMask(const std::string& digits)
{
    uint16_t mask = 0;
    for (const char digit : digits)
        mask |= DigitBit(digit - '0');
    return mask;
}

inline CandidateGrid GridOf(const std::string& notation)
{
    CandidateGrid grid;
    std::istringstream words(notation);
    for (std::string word; words >> word;) {
        const size_t sign = word.find_first_of("=+-:");
        const std::string where = word.substr(0, sign);
        const char op = word.at(sign);
        const std::string digits = word.substr(sign + 1);
        if (op == ':') {
            grid.Place(PositionOf(std::stoi(where)), std::stoi(digits));
            continue;
        }
        std::vector<int> positions;
        if (std::isdigit(where[0])) {
            positions.push_back(PositionOf(std::stoi(where)));
        } else {
            const int unit = std::string("rcb").find(where[0]) * 9 + (where[1] - '1');
            positions.assign(UnitCells[unit].begin(), UnitCells[unit].end());
        }
        for (const int position : positions) {
            const uint16_t old = grid.Candidates(position);
            const uint16_t mask = DigitMask(digits);
            grid.SetCandidates(position, op == '=' ? mask : op == '+' ? uint16_t(old | mask) : uint16_t(old & ~mask));
        }
    }
    return grid;
}

// "11:5 12:3 ..." for the digits of an 81-character line ('.' for an empty cell).
inline std::string Placed(const std::string& line)
{
    std::string words;
    for (int position = 0; position < 81; ++position)
        if (line.at(size_t(position)) != '.')
            words += std::to_string(CellIndex(position)) + ":" + line[size_t(position)] + " ";
    return words;
}

inline std::string StepLine(const Step& step)
{
    std::ostringstream line;
    line << TechniqueName(step.technique);
    for (const int cell : step.cells)
        line << ' ' << cell;
    line << " |";
    for (const Unit& unit : step.units)
        line << ' ' << "rcb"[int(unit.kind)] << unit.number;
    line << " |";
    for (const int digit : step.digits)
        line << ' ' << digit;
    line << " |";
    for (const CellDigit& placement : step.placements)
        line << ' ' << placement.cell << '=' << placement.digit;
    for (const CellDigit& elimination : step.eliminations)
        line << ' ' << elimination.cell << '-' << elimination.digit;
    return line.str();
}
