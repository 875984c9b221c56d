/*
 * Shows, in nine stacked rows, how many placements of each digit 1 to 9 remain on the board: 9
 * minus how often it appears, with a check mark at none. One row can be highlighted. A left click
 * emits digitClicked with the digit of the row under the pointer. It repaints only when the counts
 * or the highlight change.
 */
#include "clsDigitCounter.h"

#include "BoardColors.h"

#include <QMouseEvent>
#include <QPainter>

clsDigitCounter::clsDigitCounter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctlDigitCounter"));
    setCursor(Qt::PointingHandCursor);
}

void clsDigitCounter::ShowDigits(const CellDigits& digits)
{
    // Slot 0 is unused and stays 0. Example: digit 5 placed 7 times leaves 2; placed 10 times, it
    // gives -1, which the next loop raises to 0.
    std::array<int, 10> now{};
    for (int digit = 1; digit <= 9; ++digit)
        now[digit] = 9 - int(std::count(digits.begin(), digits.end(), digit));
    for (int& count : now)
        count = std::max(count, 0); // a digit placed too often is a conflict the board shows
    // Unchanged counts cause no repaint.
    if (now == missing)
        return;
    missing = now;
    update();
}

void clsDigitCounter::ShowHighlight(int digit)
{
    if (digit == intHighlight)
        return;
    intHighlight = digit;
    update();
}

QRect clsDigitCounter::RowOf(int digit) const
{
    // Integer division spreads the rounding, so the rows tile the height without gaps. For a
    // height of 100, digit 1 covers 0 to 11, digit 2 covers 11 to 22, and digit 9 covers 88 to
    // 100.
    const int top = (digit - 1) * height() / 9;
    return { 0, top, width(), digit * height() / 9 - top };
}

void clsDigitCounter::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    for (int digit = 1; digit <= 9; ++digit) {
        const QRect row = RowOf(digit);
        if (digit == intHighlight)
            painter.fillRect(row, BoardColors::Highlight);
        const QRect left(row.left(), row.top(), row.width() / 2, row.height());
        // The right half takes the odd pixel of an odd width.
        const QRect right(row.left() + row.width() / 2, row.top(), row.width() - row.width() / 2, row.height());
        painter.setFont(bold);
        painter.setPen(BoardColors::Black);
        painter.drawText(left, Qt::AlignCenter, QString::number(digit));
        painter.setFont(font());
        const bool done = missing[digit] == 0;
        painter.setPen(done ? BoardColors::Solution : BoardColors::Black);
        painter.drawText(right, Qt::AlignCenter, done ? QStringLiteral("\u2713") : QString::number(missing[digit]));
    }
}

void clsDigitCounter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The rows do not overlap, so one click emits at most once.
    for (int digit = 1; digit <= 9; ++digit)
        if (RowOf(digit).contains(event->position().toPoint()))
            emit digitClicked(digit);
}
