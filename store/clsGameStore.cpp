/*
 * Maps saved games, the slot list and the background solution onto sections and keys of
 * clsSettingsStore, turning each game's 81 cells, givens, marks and colours into text values and
 * back. Writes that belong together (a game and its slot, a deletion and its slot entry, a
 * renumbered list) run inside one clsSettingsStore::Transaction, so they reach the file together
 * and the caller gets the result of Commit(). The loaders read the store's in-memory values and
 * fall back to empty or none when a value is missing or malformed. Slot lookups scan slots 1 to
 * Slots in order on every call.
 */
#include "clsGameStore.h"

#include "clsSettingsStore.h"
#include "clsShadow.h"

#include <QStringList>

bool clsGameStore::IsCurrentGame(const QString& name)
{
    // An empty name counts as the current game; any other name matches "CurrentGame" after case
    // folding, as section names match in the store.
    return name.isEmpty() || name.toCaseFolded() == CurrentGame.toCaseFolded();
}

bool clsGameStore::IsReservedName(const QString& name)
{
    const QString folded = name.toCaseFolded();
    // Both sides are case-folded, so "gamelist" or "SHADOW" count as reserved too.
    for (const QString& reserved : { QStringLiteral("Settings"), GameList, Shadow })
        if (folded == reserved.toCaseFolded())
            return true;
    return false;
}

bool clsGameStore::SaveGame(const QString& name, const Game& game, int slot)
{
    // Every write below is held back until Commit(); if the transaction is destroyed without
    // Commit(), all of them are taken back.
    clsSettingsStore::Transaction transaction(store);
    QString givenDigits;
    QStringList colours;
    for (int position = 0; position < 81; ++position) {
        store.SaveSetting(name, CellKey(position), game.cells[position]);
        // Each given becomes one character: a given 5 is written as '5', and a cell whose given is
        // 0 is written as '0', which is the form LoadGivens reads back.
        givenDigits += QChar('0' + game.givens[position]);
        colours << game.colours[position];
    }
    store.SaveSetting(name, GivensKey, givenDigits);
    store.SaveSetting(name, MarksKey, QString::fromStdString(MarksText(game.marks)));
    store.SaveSetting(name, ColoursKey, colours.join(QLatin1Char(',')));
    if (slot > 0)
        store.SaveSetting(GameList, QString::number(slot), name);
    // False when the flush to the file failed; the values then stay in memory and pending.
    return transaction.Commit();
}

clsGameStore::Cells clsGameStore::LoadCells(const QString& name) const
{
    Cells cells;
    for (int position = 0; position < 81; ++position)
        cells[position] = store.GetSetting(name, CellKey(position));
    return cells;
}

std::optional<CellDigits> clsGameStore::LoadGivens(const QString& name) const
{
    const QString stored = store.GetSetting(name, GivensKey);
    // A missing key reads as the empty text, so this size check already gives none; so does any
    // text that is not exactly 81 characters long.
    if (stored.size() != 81)
        return std::nullopt;
    CellDigits givens{};
    for (int position = 0; position < 81; ++position) {
        // One character outside '0'..'9' makes the whole value count as damaged, rather than using
        // part of it.
        if (stored[position] < QLatin1Char('0') || stored[position] > QLatin1Char('9'))
            return std::nullopt;
        givens[position] = uint8_t(stored[position].digitValue());
    }
    return givens;
}

CellMarks clsGameStore::LoadMarks(const QString& name) const
{
    // Absent or unparsable text gives default-constructed marks rather than an error.
    return MarksOfText(store.GetSetting(name, MarksKey).toStdString()).value_or(CellMarks{});
}

clsGameStore::Cells clsGameStore::LoadColours(const QString& name) const
{
    const QStringList stored = store.GetSetting(name, ColoursKey).split(QLatin1Char(','));
    Cells colours;
    // Splitting an empty value yields a one-element list, so a game stored without colours keeps
    // all 81 names empty, as does any other count than 81.
    if (stored.size() == 81)
        std::copy(stored.begin(), stored.end(), colours.begin());
    return colours;
}

QString clsGameStore::GameName(int slot) const
{
    return store.GetSetting(GameList, QString::number(slot));
}

int clsGameStore::SlotOf(const QString& name) const
{
    // Names compare after case folding, and an empty slot never matches, so an empty name gives 0.
    for (int slot = 1; slot <= Slots; ++slot)
        if (const QString listed = GameName(slot); !listed.isEmpty() && listed.toCaseFolded() == name.toCaseFolded())
            return slot;
    return 0;
}

bool clsGameStore::AnyListed() const
{
    for (int slot = 1; slot <= Slots; ++slot)
        if (!GameName(slot).isEmpty())
            return true;
    return false;
}

int clsGameStore::FreeSlot() const
{
    // Example: with slots 1 and 2 listed and slot 3 empty, the result is 3.
    for (int slot = 1; slot <= Slots; ++slot)
        if (GameName(slot).isEmpty())
            return slot;
    return 0;
}

bool clsGameStore::DeleteSavedGame(int slot)
{
    const QString name = GameName(slot);
    if (name.isEmpty())
        return false;
    // DeleteSection opens its own transaction, which nests in this one, so the section and the
    // slot entry are written together.
    clsSettingsStore::Transaction transaction(store);
    store.DeleteSection(name);
    store.DeleteSetting(GameList, QString::number(slot));
    return transaction.Commit();
}

bool clsGameStore::RewriteRegistry()
{
    // The names are gathered before the section is deleted, because GameName reads the very rows
    // that DeleteSection removes. Example: names in slots 2 and 5 end up in slots 1 and 2, in the
    // same order.
    QStringList names;
    for (int slot = 1; slot <= Slots; ++slot)
        if (const QString name = GameName(slot); !name.isEmpty())
            names << name;
    clsSettingsStore::Transaction transaction(store);
    store.DeleteSection(GameList);
    for (int n = 0; n < names.size(); ++n)
        store.SaveSetting(GameList, QString::number(n + 1), names[n]);
    return transaction.Commit();
}

bool clsGameStore::SaveShadow(const clsShadow& solution)
{
    clsSettingsStore::Transaction transaction(store);
    // Each cell's value goes in as decimal text under the same cell keys "11" to "99" that a game
    // uses.
    for (int position = 0; position < 81; ++position)
        store.SaveSetting(Shadow, CellKey(position), QString::number(solution.At(position).FieldValue));
    return transaction.Commit();
}

std::shared_ptr<clsShadow> clsGameStore::LoadShadow() const
{
    auto solution = std::make_shared<clsShadow>();
    for (int position = 0; position < 81; ++position) {
        bool isNumber = false;
        // The default "0" makes a missing key fail the range check below, so a stored solution
        // with any cell absent gives null rather than a partial one.
        const int value = store.GetSetting(Shadow, CellKey(position), QStringLiteral("0")).toInt(&isNumber);
        if (!isNumber || value < 1 || value > 9)
            return nullptr;
        solution->At(position).FieldValue = int16_t(value);
    }
    return solution;
}

bool clsGameStore::DeleteShadow()
{
    // Returns the store's write result, which is true when nothing stays pending, even if the
    // section was already empty.
    return store.DeleteSection(Shadow);
}
