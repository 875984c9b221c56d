#include "GridFinder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace {
constexpr int CheckCell = 20; // pixels of a cell in the straightened grid that the lines are checked on

// The four corners of the outline when it is a quadrangle, in the order of GridCorners.
std::optional<GridCorners> CornersOf(const std::vector<cv::Point>& outline)
{
    std::vector<cv::Point> hull, corners;
    cv::convexHull(outline, hull);
    for (double share : { 0.02, 0.04, 0.06 }) {
        cv::approxPolyDP(hull, corners, share * cv::arcLength(hull, true), true);
        if (corners.size() == 4)
            break;
    }
    if (corners.size() != 4)
        return std::nullopt;
    const auto by = [&](auto key) {
        return *std::min_element(corners.begin(), corners.end(), [&](auto a, auto b) { return key(a) < key(b); });
    };
    return GridCorners{ by([](cv::Point p) { return p.x + p.y; }), by([](cv::Point p) { return p.y - p.x; }),
        by([](cv::Point p) { return -p.x - p.y; }), by([](cv::Point p) { return p.x - p.y; }) };
}

double SideOf(const GridCorners& corners)
{
    double length = 0;
    for (int i = 0; i < 4; ++i)
        length += cv::norm(corners[i] - corners[(i + 1) % 4]);
    return length / 4;
}

cv::Mat ToSquare(const GridCorners& corners, int side)
{
    const cv::Point2f square[4] = { { 0, 0 }, { float(side), 0 }, { float(side), float(side) }, { 0, float(side) } };
    return cv::getPerspectiveTransform(corners.data(), square);
}

// How many of the ten lines at the ninths of the straightened ink run (almost) all the way
// across, and how many of the nine lines through the cells' middles do.
std::pair<int, int> LinesAcross(const cv::Mat& ink)
{
    const int side = ink.cols;
    const auto covered = [&](int at) {
        int rows = 0;
        for (int y = 0; y < side; ++y) {
            const uint8_t* row = ink.ptr<uint8_t>(y);
            rows += std::any_of(
                row + std::max(0, at - 2), row + std::min(side, at + 3), [](uint8_t v) { return v > 0; });
        }
        return rows >= side * 3 / 4;
    };
    int lines = 0, middles = 0;
    for (int k = 0; k <= 9; ++k)
        lines += covered(k * CheckCell);
    for (int k = 0; k < 9; ++k)
        middles += covered(k * CheckCell + CheckCell / 2);
    return { lines, middles };
}

bool HasGridLines(const cv::Mat& ink, const GridCorners& corners)
{
    const int side = 9 * CheckCell;
    const int thicken = int(std::lround(SideOf(corners) / side));
    cv::Mat thick = ink;
    if (thicken > 1)
        cv::dilate(ink, thick, cv::getStructuringElement(cv::MORPH_RECT, { thicken, thicken }));
    cv::Mat down, across;
    cv::warpPerspective(thick, down, ToSquare(corners, side), { side, side }, cv::INTER_LINEAR);
    cv::transpose(down, across);
    for (const cv::Mat& straight : { down, across }) {
        const auto [lines, middles] = LinesAcross(straight);
        if (lines < 9 || middles > 3)
            return false;
    }
    return true;
}
}

std::optional<GridCorners> FindGrid(const cv::Mat& grey)
{
    cv::Mat blurred, ink;
    cv::GaussianBlur(grey, blurred, { 5, 5 }, 0);
    const int block = std::max(11, std::max(grey.cols, grey.rows) / 40 | 1);
    cv::adaptiveThreshold(blurred, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, block, 8);
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(ink, outlines, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);

    std::vector<std::pair<double, size_t>> largest;
    const double smallest = 0.01 * grey.cols * grey.rows;
    for (size_t i = 0; i < outlines.size(); ++i)
        if (const double area = cv::contourArea(outlines[i]); area >= smallest)
            largest.emplace_back(area, i);
    std::sort(largest.rbegin(), largest.rend());
    if (largest.size() > 20)
        largest.resize(20);
    for (const auto& [area, i] : largest)
        if (const auto corners = CornersOf(outlines[i]);
            corners && SideOf(*corners) >= 9 * 8 && HasGridLines(ink, *corners))
            return corners;
    return std::nullopt;
}

cv::Mat StraightenGrid(const cv::Mat& grey, const GridCorners& corners, int side)
{
    // A grid much larger than the straightened one is first shrunk as a whole, so that
    // thin strokes are averaged, not missed between two samples.
    const int shrink = int(SideOf(corners) / side);
    cv::Mat picture = grey;
    GridCorners at = corners;
    if (shrink >= 2) {
        cv::resize(grey, picture, {}, 1.0 / shrink, 1.0 / shrink, cv::INTER_AREA);
        for (cv::Point2f& corner : at)
            corner /= float(shrink);
    }
    cv::Mat straight;
    cv::warpPerspective(picture, straight, ToSquare(at, side), { side, side }, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return straight;
}
