// zentrow-sudoku: the Zentrow Sudoku Resolver.
#include "QtDialogService.h"
#include "clsSettingsStore.h"
#include "Fonts.h"
#include "frmResolver.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zentrow"));
    // Qt derives its per-application standard paths from the organization and application names.
    QApplication::setApplicationName(QStringLiteral("zentrow-sudoku"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zentrow Sudoku Resolver"));
    QApplication::setDesktopFileName(QStringLiteral(ZENTROW_APP_ID));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Applied before any widget exists, so the board's fonts resolve through the substitution.
    ApplyFontSubstitutions();

    clsSettingsStore store;
    QtDialogService dialogs;
    frmResolver window(store, dialogs);
    // Boxes shown while the window is still being built have no owner yet.
    dialogs.SetParent(&window);
    window.show();
    return app.exec();
}
