/*
 * Each control placed through these functions keeps its design twips, point size and icon size as
 * widget properties. ApplyTo turns whichever of them the widget carries into pixels, using the
 * current factor of Twips.h. Place, SetFont and SetIconSize store one property and apply it at
 * once. Apply sets the factor first and then reapplies the root and all its children.
 */
#include "clsZoom.h"

#include "NumericReading.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {
const char* const TwipsKey = "zoomTwips";
const char* const PointsKey = "zoomPoints";
const char* const IconKey = "zoomIconTwips";

// Only the properties a widget carries are applied; a widget that none of the setters touched is
// left as it is.
void ApplyTo(QWidget* widget)
{
    if (const QVariant twips = widget->property(TwipsKey); twips.isValid())
        widget->setGeometry(TwipsRect(twips.toRect()));
    if (const QVariant points = widget->property(PointsKey); points.isValid()) {
        QFont font = widget->font();
        font.setPointSizeF(Points(points.toReal()));
        widget->setFont(font);
    }
    // Only SetIconSize sets this property, and it takes a QAbstractButton, so the cast holds.
    if (const QVariant icon = widget->property(IconKey); icon.isValid())
        static_cast<QAbstractButton*>(widget)->setIconSize({ Twips(icon.toInt()), Twips(icon.toInt()) });
}
}

int clsZoom::StepOf(const QString& stored)
{
    const double percent = NumericReading(stored.toStdString());
    // Nearest by absolute distance. On a tie, as 112.5 between 100 and 125, min_element keeps the
    // first, the lower step.
    return *std::min_element(Steps.begin(), Steps.end(),
        [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
}

int clsZoom::Neighbour(int percent, int direction)
{
    const auto at = std::find(Steps.begin(), Steps.end(), StepOf(QString::number(percent))) - Steps.begin();
    return Steps[std::clamp<std::ptrdiff_t>(at + direction, 0, Steps.size() - 1)];
}

int clsZoom::Fitting(int room, const std::function<int(int percent)>& height)
{
    // Searches from 200 downwards, so the first step that fits is the largest one.
    const auto fits = std::find_if(Steps.rbegin(), Steps.rend(), [&](int percent) { return height(percent) <= room; });
    return fits == Steps.rend() ? Steps.front() : *fits;
}

void clsZoom::Place(QWidget* widget, const QRect& twips)
{
    widget->setProperty(TwipsKey, twips);
    ApplyTo(widget);
}

void clsZoom::SetFont(QWidget* widget, const QFont& font)
{
    widget->setFont(font);
    if (font.pointSizeF() > 0) // a font given in pixels keeps its size
        widget->setProperty(PointsKey, font.pointSizeF());
    ApplyTo(widget);
}

void clsZoom::SetIconSize(QAbstractButton* button, int twips)
{
    button->setProperty(IconKey, twips);
    ApplyTo(button);
}

void clsZoom::Apply(int percent, QWidget* root)
{
    ZoomFactor() = percent / 100.0;
    ApplyTo(root);
    for (QWidget* widget : root->findChildren<QWidget*>())
        ApplyTo(widget);
}
