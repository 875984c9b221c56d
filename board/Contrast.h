#pragma once
// How well two colours stand apart, as the contrast ratio of their relative luminances
// (1 for equal colours, 21 for black on white), and the ink (black or white) that stands
// out best on a colour. Text below the ratio Legible gets an outline of that ink.
#include <QColor>
#include <cmath>

namespace Contrast {
inline constexpr double Legible = 3.0;

inline double Luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

inline double Ratio(const QColor& one, const QColor& other)
{
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

inline QColor InkOn(const QColor& back)
{
    return Ratio(back, Qt::black) >= Ratio(back, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}
}
