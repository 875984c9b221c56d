#pragma once
// One row of a grid: its nine cells, columns 1 to 9. A row is a view into the cells
// that its grid holds, valid as long as the grid is; a row of a const grid hands out
// const cells only. Fields(0) is no cell.
#include "clsField.h"

#include <stdexcept>
#include <string>

template <class Field>
class BasicRow {
public:
    // The cell of column 1..9; nullptr for column 0; any other column throws std::out_of_range.
    Field* Fields(int ColumnIndex) const
    {
        if (ColumnIndex == 0)
            return nullptr;
        if (ColumnIndex < 1 || ColumnIndex > 9)
            throw std::out_of_range("column index " + std::to_string(ColumnIndex) + " outside 0 to 9");
        return first + (ColumnIndex - 1);
    }

private:
    friend class clsShadow;
    explicit BasicRow(Field* first) : first(first) {}
    Field* first;
};

using clsRow = BasicRow<clsField>;
using clsConstRow = BasicRow<const clsField>;
