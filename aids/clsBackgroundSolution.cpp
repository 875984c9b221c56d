#include "clsBackgroundSolution.h"

#include "clsGameStore.h"
#include "clsSolver.h"

void clsBackgroundSolution::Install(std::shared_ptr<clsShadow> solution)
{
    ShadowGame = std::move(solution);
    bolShadowActivated = ShadowGame != nullptr;
}

void clsBackgroundSolution::LoadShadow()
{
    Install(games.LoadShadow());
}

void clsBackgroundSolution::SaveShadow()
{
    if (bolShadowActivated && ShadowGame && clsSolver::IsFinished(*ShadowGame))
        games.SaveShadow(*ShadowGame);
}

void clsBackgroundSolution::DeleteShadow()
{
    games.DeleteShadow();
    ShadowGame.reset();
    bolShadowActivated = false;
}
