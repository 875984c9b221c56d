/*
 * Spells the candidate list as digits, so candidates 2, 5 and 9 give "259".
 */
#include "clsField.h"

std::string clsField::PossibilitiesAsString() const
{
    std::string text;
    for (int position = 1; position <= Possibilities.Count(); ++position)
        text += char('0' + Possibilities.Item(position));
    return text;
}
