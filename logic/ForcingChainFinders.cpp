// Digit and cell forcing chains: try each place of a digit in a unit, or each candidate of
// a cell, follow the singles that each case leads to, and keep what follows in every case.
// A case that leads to a contradiction is false on its own.
#include "Finders.h"
#include "GridGeometry.h"
#include "Propagation.h"
#include "StepNumbering.h"

#include <algorithm>
#include <memory>

namespace {
// The cases a forcing chain tries: a cell or a unit with two or three of them. With more,
// the sentence that says every case gets too long to follow.
constexpr int MaxCases = 3;
// The waves of singles each case follows (Propagation.h): a chain reads at most this many
// singles after its assumption, about what a player follows on paper without losing
// track. With 12, 4 puzzles of top1465 stay stuck; with 9, 5; with 6, 18 (more than 1 %).
constexpr int MaxWaves = 12;
// The digit forcing finder stops after the start that brings its steps to this many: trying
// every start at every state costs more than the rest of the ladder, and stopping at the
// first start with a step leaves more rounds of the whole ladder (either way a third more
// time on top1465). The cell forcing finder, needed where no digit forcing chain is left,
// stops at its first start with a step.
constexpr size_t EnoughSteps = 8;

// The propagation of each assumption (cell, digit), made once per grid on first use: a digit
// forcing chain tries the same place from its row, its column and its block.
class Assumptions {
public:
    explicit Assumptions(const CandidateGrid& grid) : blank(grid) {}
    const Propagation& Of(int position, int digit)
    {
        auto& slot = made[size_t(position * 9 + digit - 1)];
        if (!slot) {
            slot = std::make_unique<Propagation>(blank);
            slot->Assume(position, digit, MaxWaves);
        }
        return *slot;
    }

private:
    const Propagation blank;
    std::array<std::unique_ptr<Propagation>, 81 * 9> made;
};

struct Case {
    int position;
    int digit;
    const Propagation* propagation;
};

// The steps of one forcing chain: `start` is the step without its conclusion (technique,
// cells, units, digits). Each case that contradicts itself is a step of its own; when
// none does, what follows in every case is one step per placement or removal.
void AddSteps(const Step& start, const std::vector<Case>& cases, const CandidateGrid& grid, std::vector<Step>& steps)
{
    bool contradicted = false;
    for (const Case& tried : cases) {
        const Propagation& propagation = *tried.propagation;
        if (propagation.Found() == Propagation::Contradiction::None)
            continue;
        contradicted = true;
        Step step = start;
        step.cells = { CellIndex(tried.position) };
        step.digits = { tried.digit };
        if (propagation.Found() == Propagation::Contradiction::DigitWithoutPlace)
            step.units.push_back(UnitAt(propagation.ContradictionUnit()));
        step.eliminations = { { CellIndex(tried.position), tried.digit } };
        step.chains = { propagation.ChainToContradiction() };
        steps.push_back(std::move(step));
    }
    if (contradicted)
        return;
    const auto conclude = [&](int position, int digit, bool bolOn) {
        Step step = start;
        (bolOn ? step.placements : step.eliminations).push_back({ CellIndex(position), digit });
        for (const Case& tried : cases)
            step.chains.push_back(tried.propagation->ChainTo(position, digit, bolOn));
        steps.push_back(std::move(step));
    };
    CellSet affectedInEveryCase{ ~uint64_t(0), ~uint64_t(0) };
    for (const Case& tried : cases)
        affectedInEveryCase = affectedInEveryCase & tried.propagation->Affected();
    for (int position = affectedInEveryCase.NextFrom(0); position < 81; position = affectedInEveryCase.NextFrom(position + 1)) {
        const int value = cases.front().propagation->Value(position);
        const auto placesValue = [&](const Case& tried) { return tried.propagation->Value(position) == value; };
        if (value != 0 && std::ranges::all_of(cases, placesValue)) {
            conclude(position, value, true);
            continue;
        }
        uint16_t goneInEveryCase = grid.Candidates(position);
        for (const Case& tried : cases)
            goneInEveryCase &= tried.propagation->Gone(position);
        for (; goneInEveryCase; goneInEveryCase &= uint16_t(goneInEveryCase - 1))
            conclude(position, DigitOf(goneInEveryCase), false);
    }
}
}

std::vector<Step> FindDigitForcingChains(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    Assumptions assumptions(grid);
    const CandidateGrid::UnitDigitPlaces placesOfUnits = grid.DigitPlacesOfUnits();
    for (int unit = 0; unit < UnitCount; ++unit) {
        const std::array<uint16_t, 9>& places = placesOfUnits[size_t(unit)];
        for (int digit = 1; digit <= 9; ++digit) {
            const int count = DigitCount(places[digit - 1]);
            if (count < 2 || count > MaxCases)
                continue;
            const std::vector<int> cells = CellsOf(unit, places[digit - 1]);
            std::vector<Case> cases;
            for (const int cell : cells)
                cases.push_back({ PositionOf(cell), digit, &assumptions.Of(PositionOf(cell), digit) });
            const Step start{ Technique::DigitForcingChain, cells, { UnitAt(unit) }, { digit }, {}, {}, {} };
            AddSteps(start, cases, grid, steps);
            if (steps.size() >= EnoughSteps)
                return steps;
        }
    }
    return steps;
}

std::vector<Step> FindCellForcingChains(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    Assumptions assumptions(grid);
    for (int position = 0; position < 81; ++position) {
        const uint16_t candidates = grid.Candidates(position);
        const int count = DigitCount(candidates);
        if (count < 2 || count > MaxCases)
            continue;
        std::vector<Case> cases;
        for (const int digit : DigitsOf(candidates))
            cases.push_back({ position, digit, &assumptions.Of(position, digit) });
        const Step start{ Technique::CellForcingChain, { CellIndex(position) }, {}, DigitsOf(candidates), {}, {}, {} };
        AddSteps(start, cases, grid, steps);
        if (!steps.empty())
            return steps;
    }
    return steps;
}
