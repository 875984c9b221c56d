/*
 * Sets the printer to one portrait page with no printer margins, since the sheet adds its own. It
 * then paints the sheet in points on a page rectangle that starts at the origin.
 */
#include "SheetPrinter.h"

#include "SheetPainter.h"
#include "clsPrintSheet.h"

#include <QPainter>
#include <QPrinter>

bool PrintSheet(QPrinter& printer, const clsPrintSheet& sheet, Sentence& error)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true); // the sheet keeps its own margins
    printer.setDocName(clsPrintSheet::Title);
    QPainter painter;
    // Painting cannot begin, for example on an unreachable printer: the printer's name goes into
    // the sentence.
    if (!painter.begin(&printer)) {
        error = Sentence{ "Der Drucker \"%1\" konnte nicht angesprochen werden.", { printer.printerName().toStdString() } };
        return false;
    }
    // Device pixels per point; at 600 dpi this is 8.33.
    const double toDevice = printer.resolution() / 72.0;
    painter.scale(toDevice, toDevice);
    const QRectF page = printer.pageLayout().fullRect(QPageLayout::Point);
    PaintSheet(painter, QRectF(QPointF(0, 0), page.size()), sheet);
    if (!painter.end()) {
        error = Sentence{ "Der Ausdruck ist fehlgeschlagen." };
        return false;
    }
    return true;
}
