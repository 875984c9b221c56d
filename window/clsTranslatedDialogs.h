#pragma once
// The dialog service in front of another one, which puts every prompt and title into
// the window's language on the way: each line of a prompt that the inventory knows is
// translated, the rest (names, paths, texts already translated) passes as it is.
#include "DialogService.h"

class modMain;

class clsTranslatedDialogs : public DialogService {
public:
    clsTranslatedDialogs(DialogService& shown, modMain& module) : shown(shown), module(module) {}

    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
    int ShowSentence(const Sentence& prompt, int buttons, const std::string& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString SaveFileName(const QString& title, const QString& suggestedPath, const QString& filter) override;
    QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    int ChooseItem(const QString& prompt, const QString& title, const QStringList& items) override;
    void Beep() override;
    PrinterChoice ChoosePrinter(QPrinter& printer) override;

private:
    QString Translated(const QString& text) const;
    std::string Translated(const std::string& text) const;

    DialogService& shown;
    modMain& module;
};
