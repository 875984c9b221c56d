/*
 * Keeps one solved grid as the background solution, with a flag that lets the aids use it; Install
 * always sets both together. Fits tests it against givens, LoadShadow and SaveShadow move it to
 * and from the game store, and DeleteShadow clears it in both places.
 */
#include "clsBackgroundSolution.h"

#include "clsGameStore.h"
#include "clsSolver.h"

bool clsBackgroundSolution::Fits(const CellDigits& givens) const
{
    if (!bolShadowActivated || !ShadowGame || !clsSolver::IsFinished(*ShadowGame))
        return false;
    const CellDigits solution = DigitsOf(*ShadowGame);
    // A given of 0 places no demand, while any nonzero given must equal the solution's digit at
    // the same position.
    for (int position = 0; position < 81; ++position)
        if (givens[position] != 0 && givens[position] != solution[position])
            return false;
    return true;
}

void clsBackgroundSolution::Install(std::shared_ptr<clsShadow> solution)
{
    ShadowGame = std::move(solution);
    bolShadowActivated = ShadowGame != nullptr;
}

void clsBackgroundSolution::LoadShadow()
{
    // A stored grid that breaks a rule is no solution to keep.
    auto stored = games.LoadShadow();
    Install(stored && clsSolver::IsFinished(*stored) ? std::move(stored) : nullptr);
}

bool clsBackgroundSolution::SaveShadow()
{
    if (bolShadowActivated && ShadowGame && clsSolver::IsFinished(*ShadowGame))
        return games.SaveShadow(*ShadowGame);
    return games.DeleteShadow();
}

void clsBackgroundSolution::DeleteShadow()
{
    games.DeleteShadow();
    ShadowGame.reset();
    bolShadowActivated = false;
}
