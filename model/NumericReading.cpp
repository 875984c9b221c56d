#include "NumericReading.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
}

double NumericReading(std::string_view text)
{
    // Collect "[sign]digits[.digits]" while skipping blanks, then let strtod convert it
    // (correctly rounded, and safe for any length: huge numbers become infinity).
    std::string number;
    bool seenPoint = false;
    for (char c : text) {
        if (IsBlank(c))
            continue;
        if ((c == '+' || c == '-') && number.empty()) {
            number += c;
        } else if (IsDigit(c)) {
            number += c;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            number += c;
        } else {
            break;
        }
    }
    if (number.find_first_of("0123456789") == std::string::npos)
        return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

int16_t WholeNumberReading(std::string_view text)
{
    const double rounded = std::nearbyint(NumericReading(text)); // default mode: halves to even
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        return 0;
    return static_cast<int16_t>(rounded);
}
