/*
 * Counts, fills and dumps a grid: rows are views from a flat offset, counts walk all 81 cells, and
 * the dump goes to a file that the viewer opens and that is removed when the program ends.
 */
#include "clsShadow.h"

#include "CellSource.h"
#include "MessageService.h"
#include "NumericReading.h"
#include "TextViewer.h"

#include <fstream>
#include <stdexcept>

namespace {
// Row 3 starts at flat offset 18, so its cells are 18 to 26.
int RowStart(int RowIndex)
{
    if (RowIndex < 1 || RowIndex > 9)
        throw std::out_of_range("row index " + std::to_string(RowIndex) + " outside 1 to 9");
    return 9 * (RowIndex - 1);
}
}

clsRow clsShadow::Rows(int RowIndex)
{
    return clsRow(&fields_[RowStart(RowIndex)]);
}

clsConstRow clsShadow::Rows(int RowIndex) const
{
    return clsConstRow(&fields_[RowStart(RowIndex)]);
}

int32_t clsShadow::SetCount() const
{
    int32_t count = 0;
    // Only values above 0 count, so a negative board value counts as not set.
    for (const clsField& field : fields_)
        count += field.FieldValue > 0;
    return count;
}

int32_t clsShadow::PossibilityCount() const
{
    int32_t count = 0;
    for (const clsField& field : fields_)
        count += field.Possibilities.Count();
    return count;
}

bool clsShadow::CountPresetNumbers(MessageService& messages) const
{
    if (SetCount() >= 8)
        return true;
    const std::string prompt = std::string("Achtung! Sie haben sehr wenig Zahlen eingegeben!") + MsgBox::CrLf
        + "Dies bedeutet, dass die Berechnung extrem viele Möglichkeiten prüfen muss und daher sehr lange dauern kann (Minuten bis Stunden!!)."
        + MsgBox::CrLf
        + "Die Programmierung muss bei so wenigen Zahlen Annahmen treffen und dann alles durchrechnen, ob die Annahmen stimmen. "
          "Beenden Sie allenfalls einfach das Programm, falls es Ihnen zu lange geht oder brechen Sie jetzt ab.";
    return messages.ShowMessage(prompt, MsgBox::OkCancelExclamation, "SEHR LANGE BERECHNUNG!") == MsgBox::Ok;
}

void clsShadow::LoadFormValues(const CellSource& board)
{
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            // The board numbers its cells 10 x row + column, so row 2, column 5 is cell 25.
            const int index = 10 * row + col;
            // A cell tagged POS keeps whatever value and given mark the grid already had.
            if (board.CellTag(index) == "POS")
                continue;
            const std::string text = board.CellText(index);
            clsField& field = Cell(row, col);
            // Only a non-empty text sets the given mark; an empty one leaves the mark as it was.
            if (!text.empty())
                field.WasPreset = true;
            field.FieldValue = WholeNumberReading(text);
        }
    }
}

std::string clsShadow::VisualizeText() const
{
    const std::string separator = " | ";
    const std::string rule(45, '-');
    std::string text;
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col) {
            text += std::to_string(Cell(row, col).FieldValue);
            if (col < 9)
                text += separator;
            // After columns 3 and 6 a second separator follows, widening the gap between squares.
            if (col == 3 || col == 6)
                text += separator;
        }
        text += "\r\n";
        // A dashed rule after rows 3 and 6 gives 9 digit lines plus 2 rules.
        if (row == 3 || row == 6)
            text += rule + "\r\n";
    }
    return text;
}

void clsShadow::Visualize(const TextViewer& viewer) const
{
    const std::string path = DumpFilePath("visualize.txt");
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << VisualizeText();
        if (!file)
            throw std::runtime_error("cannot write " + path);
    }
    RemoveWhenProgramEnds(path);
    if (viewer)
        viewer(path);
    else
        OpenInTextViewer(path);
}
