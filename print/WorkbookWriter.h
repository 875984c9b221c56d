#pragma once
// Writes the printed sheet as a spreadsheet workbook (.xlsx) with libxlsxwriter.
#include <QString>

class clsPrintSheet;

// Throws std::runtime_error with the reason when the file cannot be written.
void WriteWorkbook(const clsPrintSheet& sheet, const QString& path);
