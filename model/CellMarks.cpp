#include "CellMarks.h"

#include "DigitMasks.h"

// Writes one digit list a cell, in ascending digit order, with commas only between lists.
std::string MarksText(const CellMarks& marks)
{
    std::string text;
    for (int position = 0; position < 81; ++position) {
        if (position > 0)
            text += ',';
        for (int digit = 1; digit <= 9; ++digit)
            if (marks[position] & DigitBit(digit))
                text += char('0' + digit);
    }
    return text;
}

std::optional<CellMarks> MarksOfText(const std::string& text)
{
    CellMarks marks{};
    int position = 0;
    for (const char character : text) {
        if (character == ',') {
            // An 81st comma would start an 82nd list, so the text is rejected before it writes
            // past position 80.
            if (++position == 81)
                return std::nullopt;
        } else if (character >= '1' && character <= '9') {
            marks[position] |= DigitBit(character - '0');
        } else {
            return std::nullopt;
        }
    }
    // Fewer than 80 commas means fewer than 81 lists; an empty text stops at position 0 and is
    // rejected too.
    if (position != 80)
        return std::nullopt;
    return marks;
}
