#pragma once
// New puzzles: a few random digits on an empty grid, completed by the solver, then
// random cells emptied until the grade's count is reached. A cell is emptied only when
// the puzzle keeps exactly one solution, so the solved grid is the puzzle's only
// solution; when no more cells can go before the count is reached, or when the puzzle
// does not fit its grade, it starts over. All random draws come from GetRandomDigit,
// so a pinned seed repeats a run.
#include "clsShadow.h"

#include <cstdint>
#include <memory>
#include <optional>

class clsSolver;

class clsGenerator {
public:
    // Cells emptied by the grades: easy, medium and hard leave 40, 35 and 25 digits.
    static constexpr int32_t Easy = 41;
    static constexpr int32_t Medium = 46;
    static constexpr int32_t Hard = 56;
    // A budget for each solve of a seed, a hundred times what a solve usually takes
    // (about 40 cycles; one seed in a thousand needs more than 800): a seed
    // that uses it up is treated like a seed without solution.
    static constexpr int64_t SeedCycleLimit = 4000;

    explicit clsGenerator(clsSolver& solver) : solver(solver) {}

    struct Game {
        std::shared_ptr<clsShadow> solution; // the complete grid
        std::shared_ptr<clsShadow> puzzle;   // the same with lngToEmpty cells emptied
    };
    // A new game with lngToEmpty empty cells; nothing when the player cancelled a solve.
    std::optional<Game> NewGame(int32_t lngToEmpty);

    // The eight seed triples put on an empty grid; each digit kept only when it breaks no rule.
    static std::shared_ptr<clsShadow> Seed();
    // Solves a seed, dropping one digit after each failure; null when the player cancelled.
    std::shared_ptr<clsShadow> SolveSeed(std::shared_ptr<clsShadow> seed);
    // Whether a puzzle fits the grade that its count of empty cells stands for: Easy is
    // solved by naked singles alone; Medium needs hidden singles and is solved by singles;
    // Hard needs more than singles and is solved by the logical ladder without guessing.
    // Any other count has no grade, and every puzzle fits it.
    static bool FitsGrade(const clsShadow& puzzle, int32_t lngToEmpty);
    // Empties lngToEmpty random cells of a solved grid, skipping cells whose emptying
    // would allow a second solution; false when no more can go before the count.
    static bool EmptyCells(clsShadow& grid, int32_t lngToEmpty);

private:
    clsSolver& solver;
};
