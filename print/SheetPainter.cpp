#include "SheetPainter.h"

#include "clsPrintSheet.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {
// A column of width w characters is trunc(7w + 0.5) + 5 pixels wide, a pixel being
// 3/4 point.
double ColumnPoints(double characters)
{
    return (std::trunc(characters * 7 + 0.5) + 5) * 0.75;
}

constexpr double Scale = clsPrintSheet::Zoom / 100.0;
constexpr double Inch = 72;
constexpr double TitleRowPoints = clsPrintSheet::TitleRowHeight;
constexpr double ThickLine = 2.25;

double SheetWidth()
{
    return (ColumnPoints(clsPrintSheet::ColumnAWidth) + 9 * ColumnPoints(clsPrintSheet::BoardColumnWidth)) * Scale;
}

QPointF SheetOrigin(const QRectF& page)
{
    const double left = page.left() + clsPrintSheet::LeftMargin * Inch;
    const double width = page.width() - (clsPrintSheet::LeftMargin + clsPrintSheet::RightMargin) * Inch;
    return { left + (width - SheetWidth()) / 2, page.top() + clsPrintSheet::TopMargin * Inch };
}

// A font of that many points in the painter's units. Fonts take their point size
// from the device's resolution, which the painter's scale to points already covers.
QFont ArialPoints(const QPainter& painter, double points, bool bold)
{
    QFont font(clsPrintSheet::Font);
    font.setPointSizeF(points * 72.0 / painter.device()->logicalDpiY());
    font.setBold(bold);
    return font;
}
}

QRectF BoardRect(const QRectF& page)
{
    const QPointF origin = SheetOrigin(page);
    return { origin.x() + ColumnPoints(clsPrintSheet::ColumnAWidth) * Scale, origin.y() + TitleRowPoints * Scale,
        9 * ColumnPoints(clsPrintSheet::BoardColumnWidth) * Scale, 9 * clsPrintSheet::BoardRowHeight * Scale };
}

void PaintSheet(QPainter& painter, const QRectF& page, const clsPrintSheet& sheet)
{
    painter.save();
    const QRectF board = BoardRect(page);
    const double cellWidth = board.width() / 9;
    const double cellHeight = board.height() / 9;

    // The title, over columns B to J, at the bottom of its row.
    painter.setFont(ArialPoints(painter, clsPrintSheet::TitlePoints * Scale, true));
    painter.setPen(clsPrintSheet::Red);
    const QRectF titleRow(board.left(), board.top() - TitleRowPoints * Scale, board.width(), TitleRowPoints * Scale);
    painter.drawText(titleRow, Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, clsPrintSheet::Title);

    painter.fillRect(board, clsPrintSheet::PaleBlue);

    // The lines between cells first, then the frame and square lines over them.
    for (const bool squareLines : { false, true }) {
        painter.setPen(QPen(squareLines ? clsPrintSheet::Blue : clsPrintSheet::White, ThickLine * Scale, Qt::SolidLine, Qt::SquareCap));
        for (int n = 0; n <= 9; ++n) {
            const bool isSquareLine = n % 3 == 0;
            if (isSquareLine != squareLines)
                continue;
            const double x = board.left() + n * cellWidth;
            const double y = board.top() + n * cellHeight;
            painter.drawLine(QPointF(x, board.top()), QPointF(x, board.bottom()));
            painter.drawLine(QPointF(board.left(), y), QPointF(board.right(), y));
        }
    }

    painter.setFont(ArialPoints(painter, clsPrintSheet::DigitPoints * Scale, false));
    painter.setPen(clsPrintSheet::Red);
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const QRectF cell(board.left() + (col - 1) * cellWidth, board.top() + (row - 1) * cellHeight, cellWidth, cellHeight);
            painter.drawText(cell, Qt::AlignCenter, sheet.Cell(row, col));
        }

    // The footer, right-aligned in the bottom margin.
    painter.setFont(ArialPoints(painter, 10, false));
    painter.setPen(Qt::black);
    const double footerBottom = page.bottom() - clsPrintSheet::FooterMargin * Inch;
    const QRectF footer(page.left() + clsPrintSheet::LeftMargin * Inch, footerBottom - 14,
        page.width() - (clsPrintSheet::LeftMargin + clsPrintSheet::RightMargin) * Inch, 14);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, clsPrintSheet::Footer);
    painter.restore();
}
