// "Wie viele Fehler?": tells how many of the player's numbers differ from the background
// solution, without showing which.
#include "DialogService.h"
#include "clsBoard.h"
#include "clsPlayerAids.h"
#include "clsShadow.h"

void clsPlayerAids::mnuCountWrong_Click()
{
    if (!Begin())
        return;
    WorkOnSolution(0, [this](const std::shared_ptr<clsShadow>& solution) {
            int wrong = 0;
            for (int position = 0; position < 81; ++position) {
                const Verdict verdict = JudgeEntry(position, *solution);
                if (verdict == Verdict::Wrong || verdict == Verdict::NoNumber) // a letter is no correct digit
                    ++wrong;
            }
            const Sentence told = wrong == 0 ? Sentence{ "Alle Zahlen stimmen." }
                : wrong == 1                 ? Sentence{ "1 Zahl ist falsch." }
                                             : Sentence{ "%1 Zahlen sind falsch.", { std::to_string(wrong) } };
            dialogs.ShowSentence(told, MsgBox::OkInformation, "Wie viele Fehler?");
        });
    End();
}
