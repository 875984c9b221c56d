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
    // The frame's own line at the edge takes the pen's colour again, so that the ring
    // inside it shows on the white panel as well as on the pen.
    const int width = RingWidth();
    const QColor pen = palette().color(QPalette::Window);
    QPainter painter(this);
    painter.setPen(QPen(pen, 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(Contrast::InkOn(pen), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal inset = 1 + width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
