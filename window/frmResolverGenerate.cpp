// New puzzles in three grades.
#include "CalculationGuard.h"
#include "DialogService.h"
#include "clsBoard.h"
#include "clsGenerator.h"
#include "CandidateGrid.h"
#include "Rating.h"
#include "StepText.h"
#include "clsSettingsStore.h"
#include "clsStepExplainer.h"
#include "frmResolver.h"
#include "NumericReading.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <stdexcept>

void frmResolver::GenerateNewGame(bool bolEasy, bool bolMedium, bool bolHard)
{
    // More than one grade throws. With no flag set, toEmpty is 0 and gameGrade ends up as Hard.
    if (int(bolEasy) + int(bolMedium) + int(bolHard) > 1)
        throw std::invalid_argument("a new game has one grade");
    if (RefusedWhileCalculating(state, dialogs) || !MayReplaceBoard())
        return;
    board->DelPos();

    const QString shown = store.GetSetting(QStringLiteral("Settings"), QStringLiteral("GenerateMessage"), QStringLiteral("0"));
    // The explanation is shown only while the setting reads as 0. It is saved as "1" first, so it
    // appears once.
    if (NumericReading(shown.toStdString()) == 0) {
        TellIfNotStored(store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("GenerateMessage"), QStringLiteral("1")),
            "Die Einstellungen konnten nicht gespeichert werden.");
        const std::string crlf = MsgBox::CrLf;
        dialogs.ShowMessage("Im Gegensatz zu anderen Programmen hat der Zentrow Sudoku Resolver keine fixen Spiele integriert, "
                            "welche per Knopfdruck angezeigt werden könnten. Dieses Programm generiert neue Spiele!"
                + crlf
                + "Auf Basis von ca. 10 Zufallszahlen wird ein Sudoku fertig gerechnet. Danach werden je nach "
                  "Schwierigkeitsgrad Zahlen gelöscht und dann das Sudoku angezeigt. "
                + crlf
                + "Je nachdem welche Kombination gerade kommt, kann es sein, dass die Berechnung sehr lange dauert. "
                  "In diesem Fall brechen Sie ab (ev. müssen Sie mehrmals abbrechen) und starten den "
                  "Generierungsvorgang von Neuem. "
                + crlf + crlf + "Viel Spass!",
            MsgBox::OkInformation, "Neues Spiel berechnen");
    }
    // The flag makes RefusedWhileCalculating refuse other commands until it is cleared after
    // generation.
    state.IsCalculationInProgress = true;
    lblMessage->show();
    shadow.DeleteShadow();
    DeleteNotes();
    fmeGenerate->show();
    QApplication::processEvents(); // draw the waiting frame
    board->ClearForm();

    const int32_t toEmpty = (bolEasy ? clsGenerator::Easy : 0) + (bolMedium ? clsGenerator::Medium : 0)
        + (bolHard ? clsGenerator::Hard : 0);
    // When NewGame yields nothing, the board stays cleared, and the puzzle still starts below.
    if (auto game = clsGenerator(*solver).NewGame(toEmpty)) {
        shadow.Install(game->solution);
        // The generated puzzle is rated, and a notice appears only when a hardest technique was
        // found.
        const Rating rating = Rate(CandidateGrid(*game->puzzle), HardestTechnique, true); // one solution, as generated
        const CellDigits givens = DigitsOf(*game->puzzle);
        board->WriteValuesToForm(game->puzzle, true);
        board->SetGivens(givens);
        if (rating.hardest)
            explainer->ShowNotice(RatingSentence(*rating.hardest));
    }

    fmeGenerate->hide();
    lblMessage->hide();
    state.IsCalculationInProgress = false;
    StartPuzzle();
    // The grade is set after StartPuzzle, so the stored grade belongs to the new game.
    gameGrade = bolEasy ? PuzzleGrade::Easy : bolMedium ? PuzzleGrade::Medium : PuzzleGrade::Hard;
    board->ShowPossibilities();
}
