#pragma once
// What the grid reads of the board: the text and the tag of a cell, addressed by its
// cell index 10 x row + column (11 to 99). The tag "POS" marks a cell that shows its
// candidates instead of a value.
#include <string>

class CellSource {
public:
    virtual ~CellSource() = default;
    virtual std::string CellText(int index) const = 0;
    virtual std::string CellTag(int index) const = 0;
};
