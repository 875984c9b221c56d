/*
 * Finds a row's cell by column, counting from its first cell: column 4 is first + 3.
 */
#include "clsRow.h"

#include <stdexcept>
#include <string>

const clsField* clsRow::Fields(int ColumnIndex) const
{
    if (ColumnIndex == 0)
        return nullptr;
    if (ColumnIndex < 1 || ColumnIndex > 9)
        throw std::out_of_range("column index " + std::to_string(ColumnIndex) + " outside 0 to 9");
    return first + (ColumnIndex - 1);
}

clsField* clsRow::Fields(int ColumnIndex)
{
    // Reuses the const lookup so that both overloads share one range check.
    return const_cast<clsField*>(static_cast<const clsRow&>(*this).Fields(ColumnIndex));
}
