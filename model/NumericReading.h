#pragma once
// The numeric reading of a cell text: the number at the start of the text, with
// blanks ignored anywhere (optional sign, digits, optional decimal point with
// digits); a text that does not start with a number reads as 0.
#include <cstdint>
#include <string_view>

double NumericReading(std::string_view text);

// The reading rounded to the nearest whole number, halves to the even neighbour;
// 0 when that does not fit a 16-bit signed integer.
int16_t WholeNumberReading(std::string_view text);
