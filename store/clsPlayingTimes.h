#pragma once
// The playing times in the settings store, section "Settings": the best time of each
// grade of puzzle under "BestTime" followed by the grade ("BestTimeEasy", ...), and the
// time and grade of the game on the board under "GameTime" and "GameGrade". Times are
// whole seconds in decimal. A game whose grade is not known (a saved game loaded again)
// has no best time.
#include <QString>
#include <cstdint>
#include <optional>

class clsSettingsStore;

enum class PuzzleGrade { Easy, Medium, Hard, Own, Unknown };

class clsPlayingTimes {
public:
    explicit clsPlayingTimes(clsSettingsStore& store) : store(store) {}

    // The best time of a grade in seconds; none before the first solved puzzle.
    std::optional<int64_t> Best(PuzzleGrade grade) const;
    // True when the time is the grade's first or shorter than its best.
    bool Beats(PuzzleGrade grade, int64_t seconds) const;
    // Keeps the time as the grade's best; false when the store failed.
    bool SaveBest(PuzzleGrade grade, int64_t seconds);

    // The game on the board, kept for the next start; false when the store failed.
    bool SaveGame(PuzzleGrade grade, int64_t seconds);
    PuzzleGrade GameGrade() const;
    int64_t GameSeconds() const;

private:
    clsSettingsStore& store;
};
