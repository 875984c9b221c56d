#pragma once
// Finds the Sudoku grid in a grey picture, also turned, in perspective, on grey paper and
// with text around it: the largest four-cornered outline inside which ten lines run across
// and ten down at the ninths. Corners in the picture's pixels: top left, top right,
// bottom right, bottom left.
#include <array>
#include <optional>

#include <opencv2/core.hpp>

using GridCorners = std::array<cv::Point2f, 4>;

std::optional<GridCorners> FindGrid(const cv::Mat& grey);

// The grid's square cut out of the picture and straightened, `side` pixels square.
cv::Mat StraightenGrid(const cv::Mat& grey, const GridCorners& corners, int side);
