/*
 * Reads and writes the best time for each puzzle grade, and the grade and time of the game on the
 * board, as text values in the "Settings" section of clsSettingsStore. Grades map to names through
 * a fixed table indexed by the enum value. Unknown maps to the empty name, so it has no best-time
 * key of its own and reads back as Unknown.
 */
#include "clsPlayingTimes.h"

#include "clsSettingsStore.h"

#include <array>

namespace {
const QString Section = QStringLiteral("Settings");
// Indexed by the PuzzleGrade value, so the order must follow the enum: Easy is 0 and Unknown is 4,
// whose entry is empty.
const std::array<QString, 5> GradeNames{ QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard"),
    QStringLiteral("Own"), QString() };

QString NameOf(PuzzleGrade grade)
{
    return GradeNames[size_t(grade)];
}

QString BestKey(PuzzleGrade grade)
{
    return QStringLiteral("BestTime") + NameOf(grade);
}

// A stored number of seconds; none for anything else.
std::optional<int64_t> SecondsIn(const QString& text)
{
    bool ok = false;
    const qlonglong seconds = text.toLongLong(&ok);
    // Text that is not a whole number, or is negative, counts as no time.
    return ok && seconds >= 0 ? std::optional<int64_t>(seconds) : std::nullopt;
}
}

std::optional<int64_t> clsPlayingTimes::Best(PuzzleGrade grade) const
{
    // Unknown is refused before a key is built, since its key would be the bare "BestTime".
    if (grade == PuzzleGrade::Unknown)
        return std::nullopt;
    return SecondsIn(store.GetSetting(Section, BestKey(grade)));
}

bool clsPlayingTimes::Beats(PuzzleGrade grade, int64_t seconds) const
{
    const std::optional<int64_t> best = Best(grade);
    // With no best time yet, any time beats it; an equal time does not.
    return grade != PuzzleGrade::Unknown && (!best || seconds < *best);
}

bool clsPlayingTimes::SaveBest(PuzzleGrade grade, int64_t seconds)
{
    return store.SaveSetting(Section, BestKey(grade), QString::number(seconds));
}

bool clsPlayingTimes::SaveGame(PuzzleGrade grade, int64_t seconds)
{
    clsSettingsStore::Transaction transaction(store);
    // Both values go in one transaction so the grade and the time reach the file together; Unknown
    // is stored as the empty name.
    store.SaveSetting(Section, QStringLiteral("GameGrade"), NameOf(grade));
    store.SaveSetting(Section, QStringLiteral("GameTime"), QString::number(seconds));
    return transaction.Commit();
}

PuzzleGrade clsPlayingTimes::GameGrade() const
{
    const QString name = store.GetSetting(Section, QStringLiteral("GameGrade"));
    for (size_t grade = 0; grade < GradeNames.size(); ++grade)
        if (!name.isEmpty() && name.compare(GradeNames[grade], Qt::CaseInsensitive) == 0)
            return PuzzleGrade(grade);
    return PuzzleGrade::Unknown;
}

int64_t clsPlayingTimes::GameSeconds() const
{
    // A missing or malformed time reads as 0 seconds.
    return SecondsIn(store.GetSetting(Section, QStringLiteral("GameTime"))).value_or(0);
}
