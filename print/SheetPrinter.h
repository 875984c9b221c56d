#pragma once
// Prints the sheet on a printer: the one the player chose, or whatever the caller set up
// (a PDF file, for example).
#include <QString>

class QPrinter;
class clsPrintSheet;

// Prints one page, portrait; on failure returns false with a German reason.
bool PrintSheet(QPrinter& printer, const clsPrintSheet& sheet, QString& error);
