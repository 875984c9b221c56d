#pragma once
// One row of a grid: its nine cells, columns 1 to 9. A row is a view into the cells
// that its grid holds, so it is valid as long as the grid is. Fields(0) is no cell.
#include "clsField.h"

class clsRow {
public:
    // The cell of column 1..9; nullptr for column 0; any other column throws std::out_of_range.
    clsField* Fields(int ColumnIndex);
    const clsField* Fields(int ColumnIndex) const;

private:
    friend class clsShadow;
    explicit clsRow(clsField* first) : first(first) {}
    clsField* first;
};
