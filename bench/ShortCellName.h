#pragma once
// A cell as the bench names it: "r5c2" for row 5, column 2 (cell index 10 x row + column).
#include <string>

inline std::string ShortCellName(int cell) { return { 'r', char('0' + cell / 10), 'c', char('0' + cell % 10) }; }
