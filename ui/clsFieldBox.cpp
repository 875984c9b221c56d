/*
 * A borderless line edit used as one board cell. The background and text colours live in the
 * widget's palette as Base and Text. An optional frame colour is painted over the normal look
 * after QLineEdit has drawn. Each cell starts in the digit font; callers switch fonts when it
 * shows candidates.
 */
#include "clsFieldBox.h"

#include <QPainter>

clsFieldBox::clsFieldBox(int index, QWidget* parent) : QLineEdit(parent), intIndex(index)
{
    // Example: index 23 gives the name "txtField23".
    setObjectName(QStringLiteral("txtField%1").arg(index));
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    UseDigitFont();
}

QColor clsFieldBox::BackColor() const
{
    return palette().color(QPalette::Base);
}

void clsFieldBox::SetBackColor(const QColor& color)
{
    SetColor(QPalette::Base, color);
}

QColor clsFieldBox::ForeColor() const
{
    return palette().color(QPalette::Text);
}

void clsFieldBox::SetForeColor(const QColor& color)
{
    SetColor(QPalette::Text, color);
}

void clsFieldBox::SetColor(QPalette::ColorRole role, const QColor& color)
{
    if (palette().color(role) == color)
        return; // the board repaints all 81 cells at every change
    QPalette colors = palette();
    colors.setColor(role, color);
    setPalette(colors);
}

void clsFieldBox::UseDigitFont()
{
    QFont digits(QStringLiteral("MS Sans Serif"));
    digits.setPointSizeF(12);
    digits.setBold(true);
    setFont(digits);
}

void clsFieldBox::UseCandidateFont()
{
    QFont candidates(QStringLiteral("Arial"));
    candidates.setPointSizeF(7);
    candidates.setBold(false);
    setFont(candidates);
}

void clsFieldBox::SetFrameColor(const QColor& color)
{
    if (colFrame == color)
        return;
    colFrame = color;
    update();
}

void clsFieldBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // The default QColor is invalid, so a new cell draws no frame.
    if (!colFrame.isValid())
        return;
    QPainter painter(this);
    painter.setPen(QPen(colFrame, 2));
    // The 2-pixel pen is centred on the rectangle. Insetting by 1 keeps the whole stroke inside
    // the widget: on a 40-pixel cell, the line runs from 1 to 39.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
