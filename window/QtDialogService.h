#pragma once
// The dialog service with Qt's message box, input box and beep. The message box is built
// apart from being shown, so that what the player would see can be looked at.
#include "DialogService.h"

#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

class QInputDialog;

class QtDialogService : public DialogService {
public:
    void SetParent(QWidget* parent) { owner = parent; }

    // The font of the boxes: the program's font, grown with the window's zoom.
    static QFont ZoomedFont();

    // The message box that ShowMessage shows, built but not shown.
    std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& prompt, int buttons, const std::string& title) const;
    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString SaveFileName(const QString& title, const QString& suggestedPath, const QString& filter) override;
    QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    int ChooseItem(const QString& prompt, const QString& title, const QStringList& items) override;
    void Beep() override;
    PrinterChoice ChoosePrinter(QPrinter& printer) override;

private:
    std::unique_ptr<QInputDialog> BuildInputDialog(const QString& prompt, const QString& title) const;

    QPointer<QWidget> owner;
};
