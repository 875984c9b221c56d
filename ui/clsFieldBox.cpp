#include "clsFieldBox.h"

clsFieldBox::clsFieldBox(int index, QWidget* parent) : QLineEdit(parent), intIndex(index)
{
    setObjectName(QStringLiteral("txtField%1").arg(index));
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setAccessibleName(QStringLiteral("Zeile %1, Spalte %2").arg(index / 10).arg(index % 10));
    UseDigitFont();
}

QColor clsFieldBox::BackColor() const
{
    return palette().color(QPalette::Base);
}

void clsFieldBox::SetBackColor(const QColor& color)
{
    if (BackColor() == color)
        return;
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

QColor clsFieldBox::ForeColor() const
{
    return palette().color(QPalette::Text);
}

void clsFieldBox::SetForeColor(const QColor& color)
{
    if (ForeColor() == color)
        return;
    QPalette colors = palette();
    colors.setColor(QPalette::Text, color);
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
