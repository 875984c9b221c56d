// zentrow-sudoku: the Zentrow Sudoku Resolver.
#include "QtDialogService.h"
#include "clsProgram.h"
#include "clsSettingsStore.h"
#include "Fonts.h"
#include "frmResolver.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zentrow"));
    QApplication::setApplicationName(QStringLiteral("zentrow-sudoku"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zentrow Sudoku Resolver"));
    QApplication::setDesktopFileName(QStringLiteral(ZENTROW_APP_ID));
    // The style and the font substitutions are set before any window exists.
    QApplication::setStyle(QStringLiteral("Fusion"));
    ApplyFontSubstitutions();

    QtDialogService dialogs;
    clsProgram program(clsSettingsStore::DefaultPath(), dialogs);
    // If Start fails, the program ends with code 0 and no window is shown.
    if (!program.Start())
        return 0;
    // The dialog service gets the window as its parent before the window is shown.
    dialogs.SetParent(program.Window());
    program.Window()->show();
    return app.exec();
}
