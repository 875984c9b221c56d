#include "SheetPrinter.h"

#include "SheetPainter.h"
#include "clsPrintSheet.h"

#include <QPainter>
#include <QPrinter>

bool PrintSheet(QPrinter& printer, const clsPrintSheet& sheet, QString& error)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true); // the sheet keeps its own margins
    printer.setDocName(clsPrintSheet::Title);
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QStringLiteral("Der Drucker \"%1\" konnte nicht angesprochen werden.").arg(printer.printerName());
        return false;
    }
    const double toDevice = printer.resolution() / 72.0;
    painter.scale(toDevice, toDevice);
    const QRectF page = printer.pageLayout().fullRect(QPageLayout::Point);
    PaintSheet(painter, QRectF(QPointF(0, 0), page.size()), sheet);
    if (!painter.end()) {
        error = QStringLiteral("Der Ausdruck ist fehlgeschlagen.");
        return false;
    }
    return true;
}
