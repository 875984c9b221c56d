#include "clsPenLabel.h"

#include "Contrast.h"

#include <QPainter>

clsPenLabel::clsPenLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void clsPenLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    setIndent(2 * RingWidth()); // the caption starts inside the ring
}

int clsPenLabel::RingWidth() const
{
    return qMax(2, height() / 8);
}

void clsPenLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (frameShape() != QFrame::Box)
        return;
    // One line of the pen's colour outside the ring, so that it shows on the white panel
    // as well as on the pen.
    const int width = RingWidth();
    QPainter painter(this);
    painter.setPen(QPen(Contrast::InkOn(palette().color(QPalette::Window)), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal inset = 1 + width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
