// The puzzle's givens: which cells hold the digits of the puzzle itself, and what the
// player wrote around them.
#include "BoardColors.h"
#include "clsBoard.h"

uint8_t clsBoard::DigitIn(const clsFieldBox& cell)
{
    const QString text = cell.text();
    if (cell.ShowsCandidates() || text.size() != 1 || text[0] < QLatin1Char('1') || text[0] > QLatin1Char('9'))
        return 0;
    return uint8_t(text[0].digitValue());
}

void clsBoard::SetGivens(const CellDigits& givens)
{
    for (int position = 0; position < 81; ++position) {
        clsFieldBox* cell = ordered[position];
        cell->SetGiven(givens[position] != 0); // first: the program's write below is no move of the player's
        if (givens[position] == 0)
            continue;
        if (cell->ShowsCandidates())
            SwitchMode(int16_t(cell->Index()), true, false);
        if (DigitIn(*cell) != givens[position])
            WriteQuietly(cell->Index(), QString::number(givens[position]));
        cell->SetForeColor(BoardColors::Black);
    }
    emit givensChanged();
}

CellDigits clsBoard::Givens() const
{
    CellDigits givens{};
    for (int position = 0; position < 81; ++position)
        if (ordered[position]->IsGiven())
            givens[position] = DigitIn(*ordered[position]);
    return givens;
}

bool clsBoard::IsEnteringPuzzle() const
{
    return std::none_of(ordered.begin(), ordered.end(), [](const clsFieldBox* cell) { return cell->IsGiven(); });
}

CellDigits clsBoard::Puzzle() const
{
    if (!IsEnteringPuzzle())
        return Givens();
    CellDigits digits{};
    for (int position = 0; position < 81; ++position)
        digits[position] = DigitIn(*ordered[position]);
    return digits;
}

bool clsBoard::HasPlayerDigits() const
{
    return std::any_of(ordered.begin(), ordered.end(),
        [](const clsFieldBox* cell) { return !cell->IsGiven() && !cell->ShowsCandidates() && !cell->text().isEmpty(); });
}
