#pragma once
// Positions and sizes are given in twips: 15 twips make one logical pixel at a zoom of
// 100 percent (Qt scales logical pixels for high-density screens). The window's zoom is
// one factor, applied here to every twips value and every point size.
#include <QRect>
#include <QtMath>

// The zoom as a factor: 1.0 at 100 percent, 2.0 at 200 percent.
inline qreal& ZoomFactor()
{
    static qreal factor = 1.0;
    return factor;
}

inline int Twips(int twips)
{
    return qRound(twips * ZoomFactor() / 15.0);
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return { Twips(left), Twips(top), Twips(width), Twips(height) };
}

inline QRect TwipsRect(const QRect& twips)
{
    return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

// Logical pixels back to twips, for pointer positions.
inline int PixelsToTwips(int pixels)
{
    return qRound(pixels * 15.0 / ZoomFactor());
}

inline qreal Points(qreal points)
{
    return points * ZoomFactor();
}
