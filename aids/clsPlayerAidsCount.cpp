// "Wie viele Fehler?": tells how many of the player's numbers differ from the background
// solution, without showing which.
#include "DialogService.h"
#include "NumericReading.h"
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
                const clsFieldBox* cell = board.Cells()[position];
                if (!cell->text().isEmpty() && !cell->ShowsCandidates()
                    && NumericReading(cell->text().toStdString()) != solution->At(position).FieldValue)
                    ++wrong;
            }
            const std::string told = wrong == 0 ? std::string("Alle Zahlen stimmen.")
                : wrong == 1                    ? std::string("1 Zahl ist falsch.")
                                                : std::to_string(wrong) + " Zahlen sind falsch.";
            dialogs.ShowMessage(told, MsgBox::OkInformation, "Wie viele Fehler?");
        });
    End();
}
