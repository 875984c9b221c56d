#pragma once
// The digits that the build's trainer (trainer/DigitTrainer.cpp) rendered in the fonts
// Debian ships and passed through DigitInCell: the examples that the digit reader
// compares a cell with. The definition is generated at build time.
#include "DigitImage.h"

#include <span>

struct TrainedDigit {
    uint8_t intDigit; // 1 to 9
    DigitImage image;
};

std::span<const TrainedDigit> TrainedDigits();
