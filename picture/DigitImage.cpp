#include "DigitImage.h"

#include <algorithm>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace {
// How dark a pixel is against the paper around it, 0 to 1, so that grey paper, shaded
// squares and uneven light all read as paper.
cv::Mat InkOf(const cv::Mat& cell)
{
    cv::Mat smooth, paper;
    cv::GaussianBlur(cell, smooth, { 3, 3 }, 0);
    cv::morphologyEx(smooth, paper, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, { 15, 15 }));
    cv::Mat ink(cell.size(), CV_32F);
    for (int y = 0; y < cell.rows; ++y)
        for (int x = 0; x < cell.cols; ++x) {
            const float light = std::max<float>(paper.at<uint8_t>(y, x), 16.0f);
            ink.at<float>(y, x) = std::max(0.0f, (light - smooth.at<uint8_t>(y, x)) / light);
        }
    return ink;
}

// The inked pixels less the grid lines: runs across or down seven eighths of the cell,
// longer than any stroke of a digit, also when they climb a pixel on the way (a grid
// straightened from a photo), and the pixel beside them. A digit that touches a line
// comes free of it.
cv::Mat WithoutLines(const cv::Mat& inked)
{
    const int reach = CellSide * 7 / 8;
    cv::Mat lines = cv::Mat::zeros(inked.size(), CV_8U);
    for (const cv::Size run : { cv::Size(reach, 1), cv::Size(1, reach) }) {
        const cv::Size beside(run.height == 1 ? 1 : 3, run.height == 1 ? 3 : 1);
        cv::Mat widened, line;
        cv::dilate(inked, widened, cv::getStructuringElement(cv::MORPH_RECT, beside));
        cv::morphologyEx(widened, line, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, run), { -1, -1 }, 1,
            cv::BORDER_CONSTANT, cv::Scalar(0)); // no ink beyond the cell's edge
        cv::dilate(line, line, cv::getStructuringElement(cv::MORPH_RECT, beside));
        lines |= line;
    }
    return inked & ~lines;
}

struct Blob {
    int label;
    cv::Rect box;
    int area;
};

// The blobs of ink that may belong to a digit: blobs of faint ink that hold some dark ink
// (a thin stroke that the blur made faint stays with its digit, noise on the paper does
// not), but not specks, and not the grid lines along the cell's edges (blobs that lie
// mostly in the band along the edges).
std::vector<Blob> DigitBlobs(const cv::Mat& labels, const cv::Mat& stats, int count, const cv::Mat& dark)
{
    const int band = CellSide / 5;
    std::vector<int> inBand(count, 0);
    std::vector<bool> hasDark(count, false);
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x) {
            const int label = labels.at<int>(y, x);
            if (x < band || y < band || x >= CellSide - band || y >= CellSide - band)
                ++inBand[label];
            if (dark.at<uint8_t>(y, x))
                hasDark[label] = true;
        }
    std::vector<Blob> blobs;
    for (int label = 1; label < count; ++label) {
        const int area = stats.at<int>(label, cv::CC_STAT_AREA);
        const cv::Rect box(stats.at<int>(label, cv::CC_STAT_LEFT), stats.at<int>(label, cv::CC_STAT_TOP),
            stats.at<int>(label, cv::CC_STAT_WIDTH), stats.at<int>(label, cv::CC_STAT_HEIGHT));
        if (hasDark[label] && area >= CellSide * CellSide * 6 / 1000 && inBand[label] * 10 < area * 8)
            blobs.push_back({ label, box, area });
    }
    return blobs;
}
}

std::optional<DigitImage> DigitInCell(const cv::Mat& cell)
{
    const cv::Mat ink = InkOf(cell);
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(WithoutLines(ink > 0.12f), labels, stats, centroids, 8, CV_32S);
    const std::vector<Blob> blobs = DigitBlobs(labels, stats, count, ink > 0.25f);

    // The digit: the largest blob around the middle, with the pieces next to it (a stroke
    // that the light or the blur broke).
    const cv::Rect middle(CellSide / 5, CellSide / 5, CellSide * 3 / 5, CellSide * 3 / 5);
    const Blob* main = nullptr;
    for (const Blob& blob : blobs)
        if (middle.contains((blob.box.tl() + blob.box.br()) / 2) && (!main || blob.area > main->area))
            main = &blob;
    if (!main)
        return std::nullopt;
    cv::Rect box = main->box;
    cv::Mat mask = labels == main->label;
    std::vector<bool> taken(blobs.size(), false);
    taken[size_t(main - blobs.data())] = true;
    for (bool grew = true; grew;) {
        grew = false;
        const int gap = CellSide / 12;
        const cv::Rect near(box.x - gap, box.y - gap, box.width + 2 * gap, box.height + 2 * gap);
        for (size_t i = 0; i < blobs.size(); ++i)
            if (!taken[i] && (blobs[i].box & near).area() > 0) {
                taken[i] = grew = true;
                mask |= labels == blobs[i].label;
                box |= blobs[i].box;
            }
    }
    if (box.height < CellSide / 5)
        return std::nullopt;
    cv::dilate(mask, mask, cv::Mat());

    // Ink of the digit only, its darkest pixel full ink, in a square around its box.
    cv::Mat digit = cv::Mat::zeros(ink.size(), CV_32F);
    ink.copyTo(digit, mask);
    double darkest = 0;
    cv::minMaxLoc(digit(box), nullptr, &darkest);
    const int side = std::max(box.width, box.height);
    cv::Mat square = cv::Mat::zeros(side, side, CV_32F);
    digit(box).copyTo(square(cv::Rect((side - box.width) / 2, (side - box.height) / 2, box.width, box.height)));
    cv::Mat small;
    cv::resize(square, small, { DigitSide, DigitSide }, 0, 0, cv::INTER_AREA);
    DigitImage image{};
    for (int i = 0; i < DigitSide * DigitSide; ++i)
        image[i]
            = uint8_t(std::clamp(small.at<float>(i / DigitSide, i % DigitSide) / float(darkest), 0.0f, 1.0f) * 255);
    return image;
}
