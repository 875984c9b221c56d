#pragma once
// Opens a saved file in the desktop's program for it. The answer, whether a program took
// the file, comes later on the event loop. An opener gives no answer once it is
// destroyed, so whoever owns it may go at any time.
#include <QString>
#include <functional>

class FileOpener {
public:
    virtual ~FileOpener() = default;
    virtual void Open(const QString& path, std::function<void(bool opened)> done) = 0;
};
