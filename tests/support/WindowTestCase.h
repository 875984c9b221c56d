#pragma once
// A Qt Test class whose every test function gets a fresh main window on a fresh store.
#include "WindowFixture.h"

#include <QObject>

class WindowTestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<WindowFixture> f;
    frmResolver& W() { return *f->window; }

protected slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        f->Start();
    }
    void cleanup() { f.reset(); }
};
