// The "?" menu: the about box, the help texts and the language switch.
#include "DialogService.h"
#include "clsBoard.h"
#include "clsSettingsStore.h"
#include "clsStepExplainer.h"
#include "frmAbout.h"
#include "frmResolver.h"

#include <QLineEdit>

void frmResolver::mnuInfo_Click()
{
    // Loaded on the first show; the translation entry only hides it, so the next
    // "Info" shows the same box again.
    if (!about)
        about = new frmAbout(module, this, dialogs);
    // OK, Enter and Escape close and unload it; the translation entry hides it, and
    // the hidden box ends the wait as well.
    const bool closed = about->exec() == QDialog::Accepted || !about->bolHiddenByEntry;
    // Reset on every return, so the next exec starts without the mark left by a hidden box.
    about->bolHiddenByEntry = false;
    if (closed) {
        // deleteLater defers the deletion to the event loop instead of destroying the box while
        // the call to exec is still unwinding.
        about->deleteLater();
        about = nullptr;
    }
}

void frmResolver::mnuShowHelp_Click()
{
    const std::string crlf = MsgBox::CrLf;
    // Two boxes in turn: first how to use the program, then how its calculation works.
    dialogs.ShowMessage(
        "Dieses Programm hilft Ihnen bei der Auflösung der Sudoku-Spiele. Sie können z.B. ein neues Spiel von der Zeitung "
        "eingeben und dann auflösen. Dabei stehen Ihnen Prüf-Hilfen sowie Vorschlags-Hilfen zur Verfügung. Wenn Sie möchten, "
        "können Sie auch ein Spiel fertig rechnen lassen um es mit Ihrem Vorschlag zu überprüfen."
            + crlf + "Doppelklicken Sie auf ein Feld um Notizen für das Feld zu hinterlegen (werden nicht abgespeichert)." + crlf
            + crlf
            + "Es kann sein, dass die Berechnung beim Generieren eines neuen Spiels sehr lange dauert. In diesem Fall brechen "
              "Sie ab und versuchen es nochmals. Durch eine andere Kombination könnte die Berechnung schneller werden. Wenn ein "
              "eingegebenes Spiel berechnet wird und die Berechnung sehr lange geht, versuchen Sie weitere Zahlen einzugeben "
              "oder zu löschen und versuchen es nochmals.",
        MsgBox::OkInformation, "Hilfe");
    dialogs.ShowMessage(std::string("Die Berechnung basiert auf 2 Arten. Zuerst werden alle Möglichkeiten gerechnet und alle "
                                    "Zahlen eingesetzt, wo ")
            + "nur eine Möglichkeit besteht (Modus A). Wenn dies das Sudoku noch nich auflöst, dann kommt der Vorschlags-Modus "
              "zum Tragen. Hier werden gemäss den verbleibenden Möglichkeiten das Feld mit den wenigsten Möglichkeiten genommen "
              "und eine der Möglichkeiten verwendet (Modus B). Danach wird Modus A gerechnet. Wenn dies das Sudoku noch immer "
              "nicht auflöst, wird im Hintergrund eine Kopie des Spiels gemacht und dann zuerst Modus A, dann B (Vorschlag) und "
              "dann wieder A gerechnet. Dann wird wieder eine Kopie gemacht, u.s.w. bis das Sudoku aufgeht. Wenn das Sudoku "
              "nicht aufgeht, wird der nächste Vorschlag genommen bis in der Kopie alle Vorschläge nichts bringen und die Kopie "
              "verworfen wird und in der vorhergehenden Kopie der nächste Vorschlag verwendet wird.",
        MsgBox::OkInformation, "Hilfe");
}

void frmResolver::mnuLanguage_Click()
{
    // Any code other than EN switches to EN, and only EN switches to SG.
    module.strLanguageCode = module.strLanguageCode == QLatin1String("EN") ? QStringLiteral("SG") : QStringLiteral("EN");
    // A failed save is reported, but the switch still takes effect for this session.
    TellIfNotStored(store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("LanguageCode"), module.strLanguageCode),
        "Die gewählte Sprache konnte nicht für den nächsten Start gespeichert werden.");
    // LoadTranslation's result decides whether the form's own texts are translated; the Qt texts,
    // the cell names and the clock are redone either way.
    ShowInLanguage(module.LoadTranslation());
    LoadPenCaptions();
}

void frmResolver::ShowInLanguage(bool bolTranslate)
{
    module.TranslateQtTexts();
    if (bolTranslate)
        module.objTranslation->Inventory().Translation().TranslateForm(this, module.strLanguageCode);
    const QString cellName = module.TranslateText(QStringLiteral("Zeile %1, Spalte %2"));
    // The row comes from the index's tens and the column from its units, so index 52 is named row
    // 5, column 2.
    for (clsFieldBox* cell : board->Cells())
        cell->setAccessibleName(cellName.arg(cell->Index() / 10).arg(cell->Index() % 10));
    explainer->ShowInLanguage();
    ShowClock();
    // A text box that shows its placeholder (the German one in its property) shows it
    // in the new language.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        // A box counts as showing its placeholder when its text maps back to the German
        // placeholder. Text the player typed does not map back, so it is kept.
        const QString placeholder = box->property("placeholder").toString();
        if (!placeholder.isEmpty() && module.SourceText(box->text()) == placeholder)
            box->setText(module.TranslateText(placeholder));
    }
}
