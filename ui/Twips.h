#pragma once
// Positions and sizes are given in twips: 15 twips make one logical pixel (Qt scales
// logical pixels for high-density screens).
#include <QRect>
#include <QtMath>

inline int Twips(int twips)
{
    return qRound(twips / 15.0);
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return { Twips(left), Twips(top), Twips(width), Twips(height) };
}
