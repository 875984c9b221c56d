#pragma once
// The dialog service as tests answer it: message boxes, input boxes, choices and file
// dialogs answer from scripts (OK, the empty text and a cancel when a script runs out),
// and everything shown, asked and every beep is recorded.
#include "CoreDoubles.h"
#include "DialogService.h"

#include <QStringList>
#include <functional>

class ScriptedDialogs : public DialogService {
public:
    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override
    {
        if (onMessage)
            onMessage();
        return messages.ShowMessage(prompt, buttons, title);
    }
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        inputs.append({ prompt, title, defaultText });
        return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
    }
    int ChooseItem(const QString& prompt, const QString& title, const QStringList& items) override
    {
        if (onMessage)
            onMessage();
        choices.append({ prompt, title, items });
        return chooseAnswers.isEmpty() ? -1 : chooseAnswers.takeFirst();
    }
    QString SaveFileName(const QString& title, const QString& suggestedPath, const QString& filter) override
    {
        saves.append({ title, suggestedPath, filter });
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        opens.append({ title, folder, filter });
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    void Beep() override { ++beeps; }
    // No printer unless a test sets one up: `onChoosePrinter` may set the printer up (a
    // PDF file) and answer.
    PrinterChoice ChoosePrinter(QPrinter& printer) override
    {
        ++printerDialogs;
        return onChoosePrinter ? onChoosePrinter(printer) : PrinterChoice::NoPrinter;
    }

    // The prompts shown, in order.
    QStringList Prompts() const
    {
        QStringList prompts;
        for (const auto& shown : messages.shown)
            prompts << QString::fromStdString(shown.prompt);
        return prompts;
    }

    struct Input {
        QString prompt, title, defaultText;
    };
    ScriptedMessages messages;
    QStringList inputAnswers;
    QList<Input> inputs;
    struct Save {
        QString title, suggestedPath, filter;
    };
    struct Choice {
        QString prompt, title;
        QStringList items;
    };
    QList<int> chooseAnswers; // cancelled when none is left
    QList<Choice> choices;
    QStringList saveAnswers;
    QList<Save> saves;
    QStringList openAnswers;
    QList<Save> opens; // title, folder, filter
    int beeps = 0;
    int printerDialogs = 0;
    std::function<PrinterChoice(QPrinter&)> onChoosePrinter;
    std::function<void()> onMessage; // runs as a message box or a choice opens
};
