// The puzzle's givens: which cells hold the digits of the puzzle itself, and what the
// player wrote around them.
#include "BoardColors.h"
#include "clsBoard.h"

void clsBoard::SetGivens(const CellDigits& givens)
{
    const CellDigits digits = Digits();
    for (int position = 0; position < 81; ++position) {
        clsFieldBox* cell = ordered[position];
        cell->SetGiven(givens[position] != 0); // first: the program's write below is no move of the player's
        if (givens[position] == 0)
            continue;
        if (cell->ShowsCandidates())
            SwitchMode(int16_t(cell->Index()), true, false);
        if (digits[position] != givens[position])
            WriteQuietly(cell->Index(), QString::number(givens[position]));
        cell->SetForeColor(BoardColors::Black);
    }
    emit givensChanged();
}

CellDigits clsBoard::Givens() const
{
    CellDigits givens = Digits();
    for (int position = 0; position < 81; ++position)
        if (!ordered[position]->IsGiven())
            givens[position] = 0;
    return givens;
}

bool clsBoard::IsEnteringPuzzle() const
{
    return std::none_of(ordered.begin(), ordered.end(), [](const clsFieldBox* cell) { return cell->IsGiven(); });
}

CellDigits clsBoard::Puzzle() const
{
    return IsEnteringPuzzle() ? Digits() : Givens();
}

bool clsBoard::HasPlayerDigits() const
{
    return std::any_of(ordered.begin(), ordered.end(),
        [](const clsFieldBox* cell) { return !cell->IsGiven() && !cell->ShowsCandidates() && !cell->text().isEmpty(); });
}
