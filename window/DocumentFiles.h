#pragma once
// Where the player's files go by default, and a path as the player's desktop writes it.
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <string>

// The user's documents folder, or the home folder where there is none.
inline QString DocumentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

inline std::string NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}
