#pragma once
// The ink of one cell of a straightened grid, found and normalised for the digit reader:
// the cell is CellSide pixels square (grey, dark ink on light paper); a digit comes out
// as DigitSide x DigitSide ink values 0 (paper) to 255 (full ink), the digit's box scaled
// to fill the height or the width and centred. The build's trainer and the reader both
// go through here, so that the trained digits and the read ones look alike.
#include <array>
#include <cstdint>
#include <optional>

#include <opencv2/core.hpp>

inline constexpr int CellSide = 48;
inline constexpr int DigitSide = 16;
using DigitImage = std::array<uint8_t, DigitSide * DigitSide>;

// The digit in the cell, or nothing when the cell holds no ink but grid lines and specks.
std::optional<DigitImage> DigitInCell(const cv::Mat& cell);
