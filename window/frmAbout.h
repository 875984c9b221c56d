#pragma once
// The about box: the program's title and version, who made it, and, while the mouse
// rests on the icon, the makers' other programs. A click on the icon opens the
// translation editor.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class DialogService;
class modMain;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Loads the box beside the main window: places it, sets the version and translates it.
    frmAbout(modMain& module, QWidget* mainWindow, DialogService& dialogs);

    QLabel* Picture1;
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QFrame* fmeOtherSoftware;
    QLabel* Label1;
    QLabel* Label2;

    // The translation editing entry (a click on the icon).
    void picIcon_Click();
    // True when the entry hid the box: it stays loaded for the next "Info".
    bool bolHiddenByEntry = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Lays out the frame's labels so that every line of theirs shows, in any language.
    void FitOtherSoftware();

    modMain& module;
    QWidget* mainWindow;
    DialogService& dialogs;
};
