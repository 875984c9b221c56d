#pragma once
// Reads a digit image (DigitInCell) as the digit of the trained example nearest to it:
// each image is compared as a vector with its mean taken off and length 1, and the
// nearest example of each digit counts. The confidence, 0 to 1, is how much nearer the
// best digit is than the next best one.
#include "DigitImage.h"

#include <vector>

struct DigitGuess {
    int intDigit = 0;
    float sngConfidence = 0;
};

class DigitClassifier {
public:
    DigitClassifier();
    DigitGuess Read(const DigitImage& image) const;

private:
    struct Example {
        int intDigit;
        std::vector<float> colShape;
    };
    std::vector<Example> colExamples;
};
