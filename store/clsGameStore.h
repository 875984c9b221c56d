#pragma once
// Saved games and the stored background solution, in the settings store's layout:
// a section per game with the 81 cell keys "11" to "99", the section "GameList" with
// the names in slots "1" to "99", "CurrentGame" for the board at closing time and
// "Shadow" for its background solution. Beside its cells a game keeps its givens under
// the key "Givens": 81 characters in reading order, a given's digit or "0" for a cell that
// is no given. A game stored without that key counts every digit as a given. The
// player's pencil marks are under the key "PencilMarks" (see CellMarks.h), and the colour
// each digit was written in under "Colors": 81 colour names ("#rrggbb") separated by
// commas, empty for a cell without a digit of the player's. A game stored without them
// has no marks and its digits are black.
#include "CellDigits.h"
#include "CellMarks.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

class clsSettingsStore;
class clsShadow;

class clsGameStore {
public:
    static constexpr int Slots = 99;
    static inline const QString CurrentGame = QStringLiteral("CurrentGame");
    static inline const QString GameList = QStringLiteral("GameList");
    static inline const QString Shadow = QStringLiteral("Shadow");
    static inline const QString GivensKey = QStringLiteral("Givens");
    static inline const QString MarksKey = QStringLiteral("PencilMarks");
    static inline const QString ColoursKey = QStringLiteral("Colors");

    // The 81 cell texts in reading order (cell 11 first, cell 99 last).
    using Cells = std::array<QString, 81>;
    // Everything stored of a game; the colours are colour names in reading order.
    struct Game {
        Cells cells;
        CellDigits givens{};
        CellMarks marks{};
        Cells colours;
    };
    static QString CellKey(int position) { return QString::number(10 * (position / 9 + 1) + position % 9 + 1); }

    explicit clsGameStore(clsSettingsStore& store) : store(store) {}

    // True for the empty name and for "CurrentGame", in any case: the board at closing time.
    static bool IsCurrentGame(const QString& name);
    // True for a name that would write into one of the program's own sections.
    static bool IsReservedName(const QString& name);

    // Writes the game under the name and, when `slot` > 0, lists the name there; all at
    // once. Every write returns false when it did not reach the store.
    bool SaveGame(const QString& name, const Game& game, int slot = 0);
    Cells LoadCells(const QString& name) const;
    // The stored givens; none for a game stored without them (or with a damaged value).
    std::optional<CellDigits> LoadGivens(const QString& name) const;
    // The stored marks; none for a game stored without them (or with a damaged value).
    CellMarks LoadMarks(const QString& name) const;
    // The stored colour names; all empty for a game stored without them.
    Cells LoadColours(const QString& name) const;

    QString GameName(int slot) const;
    // The slot that lists the name (names compare as sections do, without case), or 0.
    int SlotOf(const QString& name) const;
    // True when any slot lists a game.
    bool AnyListed() const;
    // The lowest empty slot, or 0 when all are taken.
    int FreeSlot() const;
    // Deletes the game's section and its slot; false when the slot is empty.
    bool DeleteSavedGame(int slot);
    // Renumbers the listed names to slots 1..n in their order, all at once.
    bool RewriteRegistry();

    // The background solution: written only when it is complete; read back only when
    // all 81 stored values are digits 1 to 9 (otherwise there is none: null).
    bool SaveShadow(const clsShadow& solution);
    std::shared_ptr<clsShadow> LoadShadow() const;
    bool DeleteShadow();

private:
    clsSettingsStore& store;
};
