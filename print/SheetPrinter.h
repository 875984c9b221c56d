#pragma once
// Prints the sheet on a printer: the default printer, or whatever the caller set up
// (a PDF file, for example).
#include <QString>

class QPrinter;
class clsPrintSheet;

// True when a default printer is set up on this system.
bool HasDefaultPrinter();

// Prints one page, portrait; on failure returns false with a German reason.
bool PrintSheet(QPrinter& printer, const clsPrintSheet& sheet, QString& error);
