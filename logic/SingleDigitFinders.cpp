// Skyscraper and 2-String Kite: two strong links of one digit (units where it has
// exactly two places), with one end of each in a common line or block. At most one of
// those two near ends holds the digit, so one of the two far ends does, and the digit
// goes from every cell that sees both far ends.
#include "Finders.h"
#include "GridGeometry.h"
#include "PartCache.h"
#include "StepNumbering.h"
#include "StrongLinks.h"

namespace {
// Each end of a link as the near one, with the other as the far one.
std::array<std::array<int, 2>, 2> NearAndFar(const StrongLink& link)
{
    return { { { link.places[0], link.places[1] }, { link.places[1], link.places[0] } } };
}

Step LinkStep(Technique technique, std::array<int, 2> far, std::array<int, 2> near, std::vector<Unit> units, int digit,
    std::vector<CellDigit> eliminations)
{
    return { technique, { CellIndex(far[0]), CellIndex(far[1]), CellIndex(near[0]), CellIndex(near[1]) },
        std::move(units), { digit }, {}, std::move(eliminations) };
}
}

std::vector<Step> FindSkyscrapers(const CandidateGrid& grid)
{
    thread_local DigitCache<std::vector<Step>> kept; // a digit's rest on its places alone (PartCache.h)
    return StepsOfEveryDigit(grid, kept, [&](const CandidateGrid::UnitDigitPlaces& places, int digit) {
        std::vector<Step> steps;
        for (const int base : { 0, FirstColumnUnit }) {
            // The cross line of a position: its column for row links, its row for column links.
            const auto cross = [&](int position) { return base == 0 ? ColumnOf(position) : RowOf(position); };
            const std::vector<StrongLink> links = StrongLinks(places, digit, base, base + 9);
            for (size_t i = 0; i < links.size(); ++i)
                for (size_t j = i + 1; j < links.size(); ++j)
                    for (const auto& [near1, far1] : NearAndFar(links[i]))
                        for (const auto& [near2, far2] : NearAndFar(links[j])) {
                            if (cross(near1) != cross(near2) || cross(far1) == cross(far2))
                                continue;
                            std::vector<CellDigit> eliminations = grid.SeenByAll({ far1, far2 }, digit);
                            if (!eliminations.empty())
                                steps.push_back(LinkStep(Technique::Skyscraper, { far1, far2 }, { near1, near2 },
                                    { UnitAt(links[i].unit), UnitAt(links[j].unit),
                                        UnitAt(FirstColumnUnit - base + cross(near1)) },
                                    digit, std::move(eliminations)));
                        }
        }
        return steps;
    });
}

std::vector<Step> FindTwoStringKites(const CandidateGrid& grid)
{
    thread_local DigitCache<std::vector<Step>> kept; // a digit's rest on its places alone (PartCache.h)
    return StepsOfEveryDigit(grid, kept, [&](const CandidateGrid::UnitDigitPlaces& places, int digit) {
        std::vector<Step> steps;
        const std::vector<StrongLink> columns = StrongLinks(places, digit, FirstColumnUnit, FirstBlockUnit);
        for (const StrongLink& row : StrongLinks(places, digit, 0, FirstColumnUnit))
            for (const StrongLink& column : columns)
                for (const auto& [nearRow, farRow] : NearAndFar(row))
                    for (const auto& [nearColumn, farColumn] : NearAndFar(column)) {
                        const bool apart = nearRow != nearColumn && farRow != farColumn && nearRow != farColumn
                            && farRow != nearColumn;
                        if (!apart || BlockOf(nearRow) != BlockOf(nearColumn))
                            continue;
                        std::vector<CellDigit> eliminations = grid.SeenByAll({ farRow, farColumn }, digit);
                        if (!eliminations.empty())
                            steps.push_back(LinkStep(Technique::TwoStringKite, { farRow, farColumn },
                                { nearRow, nearColumn },
                                { UnitAt(row.unit), UnitAt(column.unit), UnitAt(FirstBlockUnit + BlockOf(nearRow)) },
                                digit, std::move(eliminations)));
                    }
        return steps;
    });
}
