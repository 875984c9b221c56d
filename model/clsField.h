#pragma once
// One cell of a grid: its value (1 to 9 a digit, 0 empty; other numbers only come
// from board cells that hold them), its candidate list and whether it is a given.
#include "clsPossibilities.h"

#include <cstdint>
#include <string>

class clsField {
public:
    int16_t FieldValue = 0;
    clsPossibilities Possibilities;
    bool WasPreset = false;

    // The candidates' digits in list order, "" for an empty list.
    std::string PossibilitiesAsString() const;
};
