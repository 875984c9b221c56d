/*
 * Turns a picture's bytes into a PictureReading. The bytes are decoded into a grey picture and
 * shrunk if large; FindGrid locates the grid's corners; StraightenGrid cuts the grid out as a
 * square of nine cells of CellSide each side; each cell then goes through DigitInCell and the
 * shared classifier. A failed step returns at once with only its error set.
 */
#include "PictureReader.h"

#include "DigitClassifier.h"
#include "DigitImage.h"
#include "GridFinder.h"

#include <algorithm>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {
constexpr int LargestSide = 1600; // larger pictures are shrunk first: the grid is found as well, faster

// The picture in grey, a transparent background taken as white paper; empty when the
// bytes are no picture.
cv::Mat GreyPicture(std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return {};
    // The Mat wraps the caller's bytes as a single row without copying them; the const_cast is
    // there because this constructor takes a non-const pointer.
    const cv::Mat encoded(1, int(bytes.size()), CV_8U, const_cast<uint8_t*>(bytes.data()));
    cv::Mat picture = cv::imdecode(encoded, cv::IMREAD_UNCHANGED);
    if (picture.empty())
        return {};
    if (picture.depth() != CV_8U)
        picture.convertTo(picture, CV_8U, picture.depth() == CV_16U ? 1.0 / 257 : 1.0);
    cv::Mat grey;
    if (picture.channels() == 4) {
        std::vector<cv::Mat> planes;
        cv::split(picture, planes);
        cv::Mat shade, alpha;
        cv::cvtColor(picture, shade, cv::COLOR_BGRA2GRAY);
        shade.convertTo(shade, CV_32F);
        planes[3].convertTo(alpha, CV_32F, 1.0 / 255);
        // Blends each pixel over white paper: alpha 0 gives 255, and a black pixel at alpha 0.5
        // gives 127.5.
        const cv::Mat onPaper = shade.mul(alpha) + (1.0 - alpha) * 255.0;
        onPaper.convertTo(grey, CV_8U);
    } else if (picture.channels() == 3) {
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    } else {
        grey = picture;
    }
    // Example: a 4000 x 3000 picture is scaled by 0.4 to 1600 x 1200.
    const int side = std::max(grey.cols, grey.rows);
    if (side > LargestSide)
        cv::resize(grey, grey, {}, double(LargestSide) / side, double(LargestSide) / side, cv::INTER_AREA);
    return grey;
}
}

std::string PictureError::Code() const { return kind == Kind::NotAnImage ? "not-an-image" : "no-grid"; }

std::string PictureError::Reason() const
{
    return kind == Kind::NotAnImage ? "Die Datei ist kein Bild" : "Kein Sudoku-Gitter im Bild gefunden";
}

PictureReading ReadPicture(std::span<const uint8_t> bytes)
{
    PictureReading reading;
    const cv::Mat grey = GreyPicture(bytes);
    if (grey.empty()) {
        reading.error = PictureError{ PictureError::Kind::NotAnImage };
        return reading;
    }
    const auto corners = FindGrid(grey);
    if (!corners) {
        reading.error = PictureError{ PictureError::Kind::NoGrid };
        return reading;
    }
    // Built once, on the first call, and shared by all later calls.
    static const DigitClassifier classifier;
    const cv::Mat grid = StraightenGrid(grey, *corners, 9 * CellSide);
    for (int position = 0; position < 81; ++position) {
        // Cells go in reading order: position 10 is row 1, column 1, at (CellSide, CellSide).
        const cv::Rect cell(position % 9 * CellSide, position / 9 * CellSide, CellSide, CellSide);
        // A cell with no digit keeps digit 0 and confidence 1.
        reading.colConfidence[position] = 1;
        // The clone hands DigitInCell its own copy of the cell rather than a view into the grid.
        if (const auto digit = DigitInCell(grid(cell).clone())) {
            const DigitGuess guess = classifier.Read(*digit);
            reading.digits[position] = uint8_t(guess.intDigit);
            reading.colConfidence[position] = guess.sngConfidence;
        }
    }
    return reading;
}
