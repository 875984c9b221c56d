#pragma once
// A real main window on a real settings store in a temporary folder, shown offscreen
// and answered by scripted dialogs.
#include "ScriptedDialogs.h"
#include "clsBoard.h"
#include "clsSettingsStore.h"
#include "frmResolver.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class WindowFixture {
public:
    WindowFixture() : storePath(folder.filePath("settings.sqlite"))
    {
        store = std::make_unique<clsSettingsStore>(storePath);
        // The window's design size; a first start picks a size that fits the screen.
        store->SaveSetting(QStringLiteral("Settings"), QStringLiteral("Zoom"), QStringLiteral("100"));
    }

    // Starts (or restarts) the window on the store as it is, with the shipped inventory
    // or another one (a copy that a test may change).
    frmResolver& Start(const QString& inventoryPath = QStringLiteral(ZENTROW_INVENTORY))
    {
        window.reset();
        window = std::make_unique<frmResolver>(*store, dialogs, inventoryPath);
        window->show();
        QApplication::setActiveWindow(window.get());
        // On an X server without a window manager no window becomes active by itself;
        // the application's active window is enough for the shortcuts.
        if (QGuiApplication::platformName() == QLatin1String("xcb") ? !QTest::qWaitForWindowExposed(window.get())
                                                                     : !QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        return *window;
    }

    // Closes the window as the player would, then opens a new store on the same file.
    void CloseAndReopenStore()
    {
        if (window)
            window->close();
        window.reset();
        store = std::make_unique<clsSettingsStore>(storePath);
    }

    clsFieldBox* Cell(int index) const { return window->board->txtField(index); }

    // Types into a cell the way a player does: focus, then keys.
    void Type(int index, const QString& keys)
    {
        Cell(index)->setFocus();
        QTest::keyClicks(Cell(index), keys);
    }
    void Key(int index, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        Cell(index)->setFocus();
        QTest::keyClick(Cell(index), key, modifiers);
    }
    // Pastes a puzzle with Ctrl+V, as a player does.
    void Paste(const QString& puzzle)
    {
        QGuiApplication::clipboard()->setText(puzzle);
        Key(55, Qt::Key_V, Qt::ControlModifier);
    }

    // Writes a whole board: '1'-'9' a digit, anything else (or nothing) an empty cell.
    void SetBoard(const QString& text)
    {
        const QString line = text.leftJustified(81, '.');
        for (int i = 0; i < 81; ++i) {
            const QChar c = line.at(i);
            window->board->WriteQuietly(10 * (i / 9 + 1) + i % 9 + 1, c >= '1' && c <= '9' ? QString(c) : QString());
        }
    }

    QString BoardLine() const
    {
        QString line;
        for (int i = 0; i < 81; ++i) {
            const QString text = Cell(10 * (i / 9 + 1) + i % 9 + 1)->text();
            line += text.size() == 1 ? text : QStringLiteral(".");
        }
        return line;
    }

    QTemporaryDir folder;
    QString storePath;
    std::unique_ptr<clsSettingsStore> store;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmResolver> window;
};
