/*
 * Forwards each dialog call to the wrapped service, translating only titles and prompts first;
 * file paths, filters, default texts, list items and the printer pass unchanged.
 */
#include "clsTranslatedDialogs.h"

#include "modMain.h"

QString clsTranslatedDialogs::Translated(const QString& text) const
{
    // Each line is looked up on its own. A prompt built from a known sentence, a path and another
    // known sentence therefore gets its known lines translated while the path line stays as it is.
    // Splitting and rejoining on CRLF keeps the line breaks.
    const QString lineBreak = QString::fromLatin1(MsgBox::CrLf);
    QStringList lines = text.split(lineBreak);
    for (QString& line : lines)
        line = module.TranslateKnownText(line);
    return lines.join(lineBreak);
}

std::string clsTranslatedDialogs::Translated(const std::string& text) const
{
    return Translated(QString::fromStdString(text)).toStdString();
}

int clsTranslatedDialogs::ShowMessage(const std::string& prompt, int buttons, const std::string& title)
{
    return shown.ShowMessage(Translated(prompt), buttons, Translated(title));
}

int clsTranslatedDialogs::ShowSentence(const Sentence& prompt, int buttons, const std::string& title)
{
    // A Sentence is rendered by module.Message rather than by the line-by-line lookup; only the
    // title goes through Translated.
    return shown.ShowMessage(module.Message(prompt), buttons, Translated(title));
}

QString clsTranslatedDialogs::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return shown.InputBox(Translated(prompt), Translated(title), defaultText);
}

QString clsTranslatedDialogs::SaveFileName(const QString& title, const QString& suggestedPath, const QString& filter)
{
    return shown.SaveFileName(Translated(title), suggestedPath, filter);
}

QString clsTranslatedDialogs::OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    return shown.OpenFileName(Translated(title), folder, filter);
}

int clsTranslatedDialogs::ChooseItem(const QString& prompt, const QString& title, const QStringList& items)
{
    return shown.ChooseItem(Translated(prompt), Translated(title), items);
}

void clsTranslatedDialogs::Beep()
{
    shown.Beep();
}

DialogService::PrinterChoice clsTranslatedDialogs::ChoosePrinter(QPrinter& printer)
{
    return shown.ChoosePrinter(printer);
}
