#pragma once
// The design's fonts are "MS Sans Serif" and "Arial". Arial comes through fontconfig as
// its metric-compatible Liberation Sans; "MS Sans Serif", which fontconfig does not
// alias, is mapped to the same family so that the board does not fall back to a
// wider default font.
#include <QFont>

inline void ApplyFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), { QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
}
