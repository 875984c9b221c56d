#pragma once
// The background solution of the board: one complete solution of the puzzle's givens
// (while a puzzle is entered, of the board as it was when the solution was computed). The player aids use it until something drops it; it
// is stored with the board at closing time and comes back at the next start.
#include "CellDigits.h"

#include <memory>

class clsGameStore;
class clsShadow;

class clsBackgroundSolution {
public:
    explicit clsBackgroundSolution(clsGameStore& games) : games(games) {}

    std::shared_ptr<clsShadow> ShadowGame; // the solution, or none
    bool bolShadowActivated = false;       // true: the aids use ShadowGame

    // True when there is a complete solution that holds every given (0: none) in its cell.
    bool Fits(const CellDigits& givens) const;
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
