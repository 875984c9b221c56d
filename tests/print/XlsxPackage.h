#pragma once
// Reads the parts of a workbook file (a zip of XML documents) for the tests.
#include <QByteArray>
#include <QString>
#include <minizip/unzip.h>

inline QByteArray ReadPart(const QString& workbook, const char* part)
{
    QByteArray content;
    unzFile zip = unzOpen(workbook.toUtf8().constData());
    if (!zip)
        return content;
    if (unzLocateFile(zip, part, 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[4096];
        for (int read; (read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
            content.append(buffer, read);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return content;
}
