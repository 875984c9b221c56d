#pragma once
// The background solution of the board: one complete solution of the puzzle as it was
// when the solution was computed. The player aids use it until something drops it; it
// is stored with the board at closing time and comes back at the next start.
#include <memory>

class clsGameStore;
class clsShadow;

class clsBackgroundSolution {
public:
    explicit clsBackgroundSolution(clsGameStore& games) : games(games) {}

    std::shared_ptr<clsShadow> ShadowGame; // the solution, or none
    bool bolShadowActivated = false;       // true: the aids use ShadowGame

    // Makes a solution the background solution.
    void Install(std::shared_ptr<clsShadow> solution);
    // Restores the stored solution; without a complete one there is none.
    void LoadShadow();
    // Stores the solution when one is active and complete, and removes a stored one when
    // there is none; false when the store could not be written.
    bool SaveShadow();
    // No solution any more, and no stored copy.
    void DeleteShadow();

private:
    clsGameStore& games;
};
