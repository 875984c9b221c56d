#pragma once
// Draws the printed sheet on a page: title, the framed board with its square lines,
// margins, zoom and footer, as a spreadsheet would print it. The painter's units are
// points (1/72 inch) and `page` is the whole sheet of paper.
#include <QRectF>

class QPainter;
class clsPrintSheet;

void PaintSheet(QPainter& painter, const QRectF& page, const clsPrintSheet& sheet);

// Where the board (B2:J10) lies on a page of that size, in points.
QRectF BoardRect(const QRectF& page);
