#pragma once
// Prints the sheet on a printer: the one the player chose, or whatever the caller set up
// (a PDF file, for example).
#include "Sentence.h"

class QPrinter;
class clsPrintSheet;

// Prints one page, portrait; on failure returns false with the reason, a German sentence
// (the printer's name a part of it).
bool PrintSheet(QPrinter& printer, const clsPrintSheet& sheet, Sentence& error);
