/*
 * Reads a digit by its nearest trained example: the examples become unit shapes when the reader is
 * built, and each read compares the image's shape with every example, keeping the nearest one per
 * digit.
 */
#include "DigitClassifier.h"

#include "TrainedDigits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {
std::vector<float> ShapeOf(const DigitImage& image)
{
    std::vector<float> shape(image.begin(), image.end());
    const float mean = std::accumulate(shape.begin(), shape.end(), 0.0f) / float(shape.size());
    for (float& value : shape)
        value -= mean;
    const float length = std::sqrt(std::inner_product(shape.begin(), shape.end(), shape.begin(), 0.0f));
    // A uniform image leaves all zeros with length 0, and the floor keeps it from dividing by
    // zero.
    for (float& value : shape)
        value /= std::max(length, 1e-6f);
    return shape;
}
}

DigitClassifier::DigitClassifier()
{
    for (const TrainedDigit& trained : TrainedDigits())
        colExamples.push_back({ trained.intDigit, ShapeOf(trained.image) });
}

DigitGuess DigitClassifier::Read(const DigitImage& image) const
{
    const std::vector<float> shape = ShapeOf(image);
    std::array<float, 10> nearest;
    nearest.fill(4.0f);
    for (const Example& example : colExamples) {
        const float likeness = std::inner_product(shape.begin(), shape.end(), example.colShape.begin(), 0.0f);
        // For unit vectors the squared distance is 2 - 2 x likeness, from 0 to 4, so 4 means no
        // example was seen.
        nearest[example.intDigit] = std::min(nearest[example.intDigit], 2.0f - 2.0f * likeness);
    }
    const auto best = std::min_element(nearest.begin() + 1, nearest.end());
    float second = 4.0f;
    for (auto it = nearest.begin() + 1; it != nearest.end(); ++it)
        if (it != best)
            second = std::min(second, *it);
    // Best 0.2 and second 0.8 give a confidence of 0.75; a second of 0 gives 0.
    return { int(best - nearest.begin()), second > 0 ? (second - *best) / second : 0.0f };
}
