#pragma once
// The dialog service with Qt's message box, input box and beep.
#include "DialogService.h"

#include <QPointer>
#include <QWidget>

class QtDialogService : public DialogService {
public:
    void SetParent(QWidget* parent) { owner = parent; }

    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void Beep() override;

private:
    QPointer<QWidget> owner;
};
