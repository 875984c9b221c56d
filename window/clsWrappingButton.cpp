/*
 * Draws the style's button with an empty text, then draws the caption itself, word-wrapped, inside
 * the button margins. The size hint measures with the same room and flags, so the hint and the
 * painting agree on where lines break.
 */
#include "clsWrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

clsWrappingButton::clsWrappingButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
}

QRect clsWrappingButton::CaptionRoom() const
{
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    return rect().adjusted(margin, margin / 2, -margin, -margin / 2);
}

QSize clsWrappingButton::sizeHint() const
{
    const QRect room = CaptionRoom();
    const QRect needed = fontMetrics().boundingRect(room, CaptionFlags, text());
    // Grows the current size only by what the wrapped caption overflows its room; a caption that
    // fits gives back size() unchanged.
    return size() + QSize(qMax(0, needed.width() - room.width()), qMax(0, needed.height() - room.height()));
}

void clsWrappingButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(CaptionRoom(), CaptionFlags, caption);
}
