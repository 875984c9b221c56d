#pragma once
// The player's pencil marks: for each cell in reading order the digits the player noted
// as possible there, as a mask (bit d - 1 for digit d, see DigitMasks.h). Stored as
// text, one list of digits a cell, the lists separated by commas: "12,,5,..." (81 lists).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

using CellMarks = std::array<uint16_t, 81>;

std::string MarksText(const CellMarks& marks);
// The marks of a stored text; none when it is not 81 lists of the digits 1 to 9.
std::optional<CellMarks> MarksOfText(const std::string& text);
