#pragma once
// The message when the translation inventory at a path cannot be read, as the player
// must see it.
#include <QString>
#include <string>

inline std::string MissingTranslation(const QString& path)
{
    return "Translation not found: " + path.toStdString() + "\r\n\r\n"
        + "The English texts come with the Debian package zentrow-sudoku. To put them back in place, install the "
          "package again:\r\nsudo apt install --reinstall zentrow-sudoku";
}
