/*
 * Turns steps into German text as Sentence values: a template with numbered placeholders %1, %2
 * and so on, and a list of argument Sentences, which may be templates themselves, so that lists
 * and chains nest. DescribeStep picks a template from the step's technique and from how its units
 * or chain ends read. ArgsOf or ForcingArgs then build the arguments in the very order that
 * template numbers them, so a change to one needs the same change in the other. HintSentence and
 * RatingSentence give shorter texts that name only the technique and where it is or how hard it
 * is. LogicTexts walks every template and name these functions can return and lists each one once.
 */
#include "StepText.h"

#include "GridGeometry.h"

#include <algorithm>
#include <array>

namespace {
using Kind = Unit::Kind;
// Every unit kind, in enum order; LogicTexts pairs them to reach each StepTemplate.
constexpr std::array<Kind, 3> Kinds{ Kind::Row, Kind::Column, Kind::Block };

// Indexes by the kind's enum value, so the words must stand in the order Row, Column, Block.
const char* Word(Kind kind)
{
    static const std::array<const char*, 3> words{ "Zeile", "Spalte", "Block" };
    return words[size_t(kind)];
}

// "der Zeile", "der Spalte", "des Blocks".
std::string OfThe(Kind kind)
{
    // A block takes the masculine genitive, a row or a column the feminine article.
    return kind == Kind::Block ? "des Blocks" : std::string("der ") + Word(kind);
}

// Every caller passes a row or a column; anything but a row reads as columns.
std::string Plural(Kind kind)
{
    return kind == Kind::Row ? "Zeilen" : "Spalten";
}

bool IsLine(Kind kind) { return kind != Kind::Block; }

// The other kind of line: columns cross rows, rows cross columns.
Kind Cross(Kind line) { return line == Kind::Row ? Kind::Column : Kind::Row; }

// Naked subsets list their cells before their digits in ArgsOf's default case, hidden ones their
// digits before their cells.
bool IsNakedSubset(Technique technique)
{
    return technique == Technique::NakedPair || technique == Technique::NakedTriple || technique == Technique::NakedQuad;
}

// The template of a technique whose sentence reads units of the kinds first and second
// (for most techniques only the first counts, for singles and wings neither); empty for
// a pair of kinds that the technique never has.
std::string StepTemplate(Technique technique, Kind first, Kind second)
{
    // Every template ends with the technique's name in parentheses and the full stop.
    const std::string name = " (" + GermanName(technique) + ").";
    switch (technique) {
    case Technique::NakedSingle:
        return "In %1 bleibt nur noch die %2" + name;
    case Technique::HiddenSingle:
        // A block names the target cell; a line names only the crossing line, whose number ArgsOf
        // takes from the target cell, e.g. cell 47 in row 4 gives column 7.
        if (first == Kind::Block)
            return "In Block %1 passt die %2 nur noch in %3" + name;
        return "In " + std::string(Word(first)) + " %1 passt die %2 nur noch in " + Word(Cross(first)) + " %3" + name;
    case Technique::LockedCandidates:
        // One unit must be a line and the other a block; two lines or two blocks give no template,
        // and LogicTexts then skips the pair.
        if (IsLine(first) == IsLine(second))
            return {};
        return "In " + std::string(Word(first)) + " %2 kommt die %1 nur in " + Word(second) + " %3 vor, also fällt sie im "
            "Rest von " + Word(second) + " %3 weg" + name;
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        // In a line, %2 is the numbers of the crossing lines (in a row, the columns); in a block,
        // it is the cells' names.
        return "In " + std::string(Word(first)) + " %1 teilen sich die Felder "
            + (IsLine(first) ? "in den " + Plural(Cross(first)) + " %2" : std::string("in %2"))
            + " die Zahlen %3, also fallen diese Zahlen im Rest " + OfThe(first) + " weg" + name;
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return "In " + std::string(Word(first)) + " %1 passen die Zahlen %2 nur noch in "
            + (IsLine(first) ? "die " + Plural(Cross(first)) + " %3" : std::string("%3"))
            + ", also fallen dort alle anderen Zahlen weg" + name;
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        // A fish's base lines are rows or columns, and its cover lines are the other kind.
        if (!IsLine(first))
            return {};
        return "Die %1 kann in den " + Plural(first) + " %2 nur in den " + Plural(Cross(first))
            + " %3 stehen, also fällt sie im Rest dieser " + Plural(Cross(first)) + " weg" + name;
    case Technique::XYWing:
        return "Das Feld in %1 kann nur %2 oder %3 sein und sieht die Felder in %4 (%2 oder %5) und in %6 (%3 oder %5): "
               "in einem der beiden steht also die %5, und sie fällt in jedem Feld weg, das beide sieht" + name;
    case Technique::XYZWing:
        return "Das Feld in %1 kann nur %2, %3 oder %4 sein und sieht die Felder in %5 (%2 oder %4) und in %6 (%3 oder %4): "
               "in einem der drei steht also die %4, und sie fällt in jedem Feld weg, das alle drei sieht" + name;
    case Technique::Skyscraper:
        if (!IsLine(first))
            return {};
        // The first two units are the links' lines and the third is the crossing line that holds
        // both near ends; %4 and %5 are the far ends.
        return "Die %1 hat in den " + Plural(first) + " %2 nur je zwei Felder, zwei davon in " + Word(Cross(first))
            + " %3: also steht die %1 in %4 oder in %5, und sie fällt in jedem Feld weg, das beide sieht" + name;
    case Technique::TwoStringKite:
        return "Die %1 hat in Zeile %2 und in Spalte %3 nur je zwei Felder, und je eines davon liegt in Block %4: also steht "
               "die %1 in %5 oder in %6, und sie fällt in jedem Feld weg, das beide sieht" + name;
    case Technique::WWing:
        // %1 and %2 are the two cells with the same pair, %3 the linked digit and %4 the one that
        // goes, %5 the link's unit, and %6 and %7 its ends.
        return "Da die %3 in " + std::string(Word(first)) + " %5 nur in %6 oder %7 steht, die je eines der Felder %1 und "
            "%2 (nur %3 oder %4) sehen, ist eines davon die %4: sie fällt in jedem Feld weg, das beide sieht" + name;
    case Technique::RemotePairs:
        return "Eine Kette aus %1 Feldern mit nur %2 oder %3 (jedes sieht das nächste) führt von %4 nach %5: dort stehen "
               "also verschiedene Zahlen, und beide fallen in jedem Feld weg, das beide sieht" + name;
    case Technique::ColourTrap:
        return "Färbt man die %1 entlang ihrer Einheiten mit nur zwei Feldern abwechselnd, haben %2 und %3 verschiedene "
               "Farben: eines davon ist die %1, und sie fällt in jedem Feld weg, das beide sieht" + name;
    case Technique::ColourWrap:
        return "Färbt man die %1 entlang ihrer Einheiten mit nur zwei Feldern abwechselnd, haben %2 und %3 dieselbe Farbe "
               "und sehen sich: die %1 fällt also in allen Feldern dieser Farbe weg" + name;
    case Technique::FinnedXWing:
    case Technique::SashimiXWing:
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish:
        if (!IsLine(first))
            return {};
        return "Die %1 kann in den " + Plural(first) + " %2 nur in den " + Plural(Cross(first))
            + " %3 oder in Block %4 stehen: in beiden Fällen fällt sie in %5 weg" + name;
    case Technique::UniqueRectangle1:
        // %1 lists the three corners with only %2 and %3, and %4 is the fourth corner, where both
        // digits go.
        return "Die Felder in %1 können nur %2 oder %3 sein und bilden mit %4 ein Rechteck in zwei Blöcken: stünde in %4 "
               "die %2 oder die %3, könnten die beiden Zahlen in den vier Feldern die Plätze tauschen, und das Rätsel hätte "
               "zwei Lösungen; also fallen %2 und %3 in %4 weg" + name;
    case Technique::UniqueRectangle2:
        return "Die Felder in %1 können nur %2 oder %3 sein und die Felder in %4 nur %2, %3 oder %5: stünde die %5 in "
               "keinem der vier, könnten %2 und %3 darin die Plätze tauschen, und das Rätsel hätte zwei Lösungen; also "
               "steht die %5 in einem der Felder in %4, und sie fällt in jedem Feld weg, das beide sieht" + name;
    case Technique::UniqueRectangle3:
        // Word(first) is the kind of the unit where the rectangle's cells form a subset with %6;
        // %7 is that subset's digits.
        return "Die Felder in %1 können nur %2 oder %3 sein, und in einem der Felder in %4 steht eine andere Zahl, sonst "
               "könnten %2 und %3 in den vier Feldern die Plätze tauschen, und das Rätsel hätte zwei Lösungen; dieses Feld "
               "teilt sich in " + std::string(Word(first)) + " %5 mit %6 die Zahlen %7, also fallen diese Zahlen im Rest "
            + OfThe(first) + " weg" + name;
    case Technique::UniqueRectangle4:
        // Word(first) is the kind of the unit where the digit %2 has only the two places %5 and
        // %6.
        return "Die Felder in %1 können nur %2 oder %3 sein, und in " + std::string(Word(first)) + " %4 kann die %2 nur "
               "in %5 oder in %6 stehen: stünde im einen die %2 und im anderen die %3, könnten die beiden Zahlen in den "
               "vier Feldern die Plätze tauschen, und das Rätsel hätte zwei Lösungen; also fällt die %3 in beiden weg" + name;
    case Technique::HiddenRectangle:
        // %5 is the opposite corner, %6 its neighbour in row %4 and %8 its neighbour in column %7;
        // ArgsOf fetches them as cells 3, 1 and 2.
        return "Das Feld in %1 kann nur %2 oder %3 sein, und die %2 kann in Zeile %4 nur in %5 oder %6 und in Spalte %7 nur "
               "in %5 oder %8 stehen: wäre %5 die %3, stünde die %2 in %6 und %8 und die %3 in %1, und die beiden Zahlen könnten in den "
               "vier Feldern die Plätze tauschen, sodass das Rätsel zwei Lösungen hätte; also fällt die %3 in %5 weg" + name;
    case Technique::BugPlusOne:
        return "Außer dem Feld in %1 hat jedes offene Feld nur noch zwei Kandidaten, und jede Zahl hat in jeder Zeile, "
               "jeder Spalte und jedem Block zwei Plätze oder keinen, nur die %2 hat in der Zeile, der Spalte und dem Block "
               "dieses Feldes drei: wäre es nicht die %2, hätte das Rätsel keine eindeutige Lösung; also ist %1 die %2" + name;
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::Aic:
        return {}; // ChainTemplate
    case Technique::AlsXz:
        return "Die Felder %1 haben zusammen nur eine Zahl mehr, als es Felder sind, ebenso die Felder %2. Die %3 kann nicht "
               "in beiden Gruppen stehen, weil sich ihre Felder sehen; also steht die %4 in einer der beiden Gruppen und fällt "
               "in jedem Feld weg, das alle Felder mit der %4 in beiden Gruppen sieht" + name;
    case Technique::DigitForcingChain:
    case Technique::CellForcingChain:
        return {}; // ForcingTemplate
    }
    return {};
}

// How the two ends of a chain meet: with the same digit, as two digits of one cell, or
// as two digits of two cells that see each other.
enum class ChainEnds { SameDigit, SameCell, SeeEachOther };
// Every form of chain ends, for LogicTexts.
constexpr std::array<ChainEnds, 3> AllChainEnds{ ChainEnds::SameDigit, ChainEnds::SameCell, ChainEnds::SeeEachOther };

ChainEnds EndsOf(const Chain& chain)
{
    if (chain.front().digit == chain.back().digit)
        return ChainEnds::SameDigit;
    // Ends with different digits in different cells count as seeing each other; the grid is not
    // consulted here.
    return chain.front().cells == chain.back().cells ? ChainEnds::SameCell : ChainEnds::SeeEachOther;
}

// The template of a chain technique whose chain has such ends; empty for ends that the
// technique never has. The chain is %1, then the ends' cells and digits.
std::string ChainTemplate(Technique technique, ChainEnds ends)
{
    std::string intro;
    // Only the three chain techniques have a chain sentence; any other technique, ALS-XZ and the
    // forcing chains included, gets an empty template here, so DescribeStep goes on to its own
    // template.
    if (technique == Technique::XChain)
        intro = "Für die %2 gilt: %1. ";
    else if (technique == Technique::XYChain)
        intro = "In der Kette aus Feldern mit nur zwei Zahlen gilt: %1. ";
    else if (technique == Technique::Aic)
        intro = "Entlang der Kette gilt: %1. ";
    else
        return {};
    const std::string name = " (" + GermanName(technique) + ").";
    switch (ends) {
    case ChainEnds::SameDigit:
        // An X-Chain's ends are places of one digit, so its sentence says where the digit stands
        // rather than which end it is.
        if (technique == Technique::XChain)
            return intro + "Damit steht die %2 an einem der beiden Enden, und sie fällt in jedem Feld weg, das beide Enden "
                           "sieht" + name;
        return intro + "Damit ist eines der beiden Enden die %2, und sie fällt in jedem Feld weg, das beide Enden sieht" + name;
    case ChainEnds::SameCell:
        // Only an alternating chain gets a text for two digits of one cell; %2 is the cell and %3
        // and %4 are its two digits.
        if (technique != Technique::Aic)
            return {};
        return intro + "Damit ist %2 die %3 oder die %4, und alle anderen Zahlen fallen dort weg" + name;
    case ChainEnds::SeeEachOther:
        // An X-Chain has one digit throughout, so it gets no text for ends with two digits.
        if (technique == Technique::XChain)
            return {};
        return intro + "Damit ist %2 die %3 oder %4 die %5; da sich die beiden Felder sehen, ist %2 nicht die %5 und %4 "
                       "nicht die %3" + name;
    }
    return {};
}

// The forms of a forcing chain's sentence: what follows in two or in three cases, or a
// case that ends in a cell without a candidate or a digit without a place in a unit.
enum class ForcingForm { TwoCases, ThreeCases, EmptyCell, DigitWithoutPlace };
// Every form, for LogicTexts; only forcing chains use them.
constexpr std::array<ForcingForm, 4> ForcingForms{ ForcingForm::TwoCases, ForcingForm::ThreeCases, ForcingForm::EmptyCell,
    ForcingForm::DigitWithoutPlace };

bool IsForcingChain(Technique technique)
{
    return technique == Technique::DigitForcingChain || technique == Technique::CellForcingChain;
}

ForcingForm FormOf(const Step& step)
{
    // Several chains are cases, and more than two read as three cases. One chain is a case that
    // contradicts itself: a digit forcing chain already names its own unit first, so a
    // contradiction unit makes one unit more. E.g. {row 3} gives EmptyCell and {row 3, block 5}
    // gives DigitWithoutPlace, while a cell forcing chain with {column 2} is DigitWithoutPlace.
    if (step.chains.size() > 1)
        return step.chains.size() == 2 ? ForcingForm::TwoCases : ForcingForm::ThreeCases;
    const size_t ownUnits = step.technique == Technique::DigitForcingChain ? 1 : 0;
    return step.units.size() > ownUnits ? ForcingForm::DigitWithoutPlace : ForcingForm::EmptyCell;
}

std::string ForcingTemplate(Technique technique, ForcingForm form)
{
    const std::string name = " (" + GermanName(technique) + ").";
    const bool digit = technique == Technique::DigitForcingChain;
    // For a digit forcing chain, %1 is the digit and %2 its unit, followed by each case's cell and
    // what follows from it; for a cell forcing chain, %1 is the cell, followed by each case's
    // digit and what follows. The last placeholder is the conclusion.
    switch (form) {
    case ForcingForm::TwoCases:
        return (digit ? "Die %1 passt in %2 nur in zwei Felder. Steht sie in %3, dann folgt: %4; steht sie in %5, dann "
                        "folgt: %6. In beiden Fällen gilt also: %7"
                      : "Ist %1 die %2, dann folgt: %3; ist es die %4, dann folgt: %5. In beiden Fällen gilt also: %6")
            + name;
    case ForcingForm::ThreeCases:
        return (digit ? "Die %1 passt in %2 nur in drei Felder. Steht sie in %3, dann folgt: %4; steht sie in %5, dann "
                        "folgt: %6; steht sie in %7, dann folgt: %8. In allen drei Fällen gilt also: %9"
                      : "Ist %1 die %2, dann folgt: %3; ist es die %4, dann folgt: %5; ist es die %6, dann folgt: %7. In "
                        "allen drei Fällen gilt also: %8")
            + name;
    case ForcingForm::EmptyCell:
        return "Ist %1 die %2, dann folgt: %3, und für %4 bleibt keine Zahl mehr. Also ist %1 nicht die %2" + name;
    case ForcingForm::DigitWithoutPlace:
        return "Ist %1 die %2, dann folgt: %3, und die %4 hat in %5 keinen Platz mehr. Also ist %1 nicht die %2" + name;
    }
    return {};
}

// The joining templates of lists: the list so far and the next item, and the last item.
constexpr const char* AndTemplate = "%1 und %2";
// Cell 47 reads "Zeile 4, Spalte 7": the row, then the column, taken from 10 x row + column.
constexpr const char* CellNameTemplate = "Zeile %1, Spalte %2";

// Nests to the right: the head, the separator, then the rest joined the same way, with the last
// two items joined by AndTemplate. With ", " the items A, B, C become "%1, %2" over A and over "%1
// und %2" of B and C, that is "A, B und C". No items give an empty Sentence, and one item gives
// itself.
Sentence Joined(std::vector<Sentence> items, const char* separator)
{
    if (items.size() <= 1)
        return items.empty() ? Sentence() : std::move(items.front());
    Sentence last = std::move(items.back());
    // Taking the last item off first shows whether only two are left, which then join with "und".
    items.pop_back();
    if (items.size() == 1)
        return { AndTemplate, { std::move(items.front()), std::move(last) } };
    Sentence head = std::move(items.front());
    items.erase(items.begin());
    items.push_back(std::move(last));
    // The separator becomes part of the template string.
    return { std::string("%1") + separator + "%2", { std::move(head), Joined(std::move(items), separator) } };
}

Sentence Number(int value) { return std::to_string(value); }

// A chain node's templates: [follows an earlier node][a group][on].
constexpr const char* NodeTemplates[2][2][2]{
    { { "%1 ist nicht die %2", "%1 ist die %2" },
        { "die %2 steht in keinem der Felder %1", "die %2 steht in einem der Felder %1" } },
    { { "also ist %1 nicht die %2", "also ist %1 die %2" },
        { "also steht die %2 in keinem der Felder %1", "also steht die %2 in einem der Felder %1" } },
};
// Nodes follow each other after a comma, as the items of a list: nothing to translate.
constexpr const char* ChainLinkTemplate = "%1, %2";

// The list's order is the placeholder numbering of the template that DescribeStep picks for the
// same step; the at() calls throw std::out_of_range when a step lacks a cell, digit or unit that
// the template needs.
std::vector<Sentence> ArgsOf(const Step& step)
{
    const auto digit = [&](size_t index) { return Number(step.digits.at(index)); };
    const auto cell = [&](size_t index) { return CellName(step.cells.at(index)); };
    const auto unitNumbers = [&](size_t from, size_t to) {
        std::vector<int> numbers;
        for (size_t index = from; index < to; ++index)
            numbers.push_back(step.units.at(index).number);
        return NumberList(numbers);
    };
    const auto eliminated = [&] {
        std::vector<int> cells;
        for (const CellDigit& elimination : step.eliminations)
            cells.push_back(elimination.cell);
        return CellList(cells);
    };
    switch (step.technique) {
    case Technique::NakedSingle:
        return { cell(0), digit(0) };
    case Technique::HiddenSingle:
        if (step.units.at(0).kind == Kind::Block)
            return { Number(step.units[0].number), digit(0), cell(0) };
        // In a row this is the target's column (cell % 10), in a column its row (cell / 10).
        return { Number(step.units[0].number), digit(0),
            Number(step.units[0].kind == Kind::Row ? step.cells.at(0) % 10 : step.cells.at(0) / 10) };
    case Technique::LockedCandidates:
        return { digit(0), Number(step.units.at(0).number), Number(step.units.at(1).number) };
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        // A fish has as many base lines as cover lines, so the first half are base lines and the
        // rest cover lines; an X-Wing's four units split 2 and 2.
        return { digit(0), unitNumbers(0, step.units.size() / 2), unitNumbers(step.units.size() / 2, step.units.size()) };
    case Technique::Skyscraper:
        return { digit(0), unitNumbers(0, 2), Number(step.units.at(2).number), cell(0), cell(1) };
    case Technique::TwoStringKite:
        return { digit(0), Number(step.units.at(0).number), Number(step.units.at(1).number),
            Number(step.units.at(2).number), cell(0), cell(1) };
    case Technique::XYWing:
        return { cell(0), digit(0), digit(1), cell(1), digit(2), cell(2) };
    case Technique::XYZWing:
        return { cell(0), digit(0), digit(1), digit(2), cell(1), cell(2) };
    case Technique::UniqueRectangle1:
        return { CellList({ step.cells.begin(), step.cells.begin() + 3 }), digit(0), digit(1), cell(3) };
    case Technique::UniqueRectangle2:
        return { CellList({ step.cells.begin(), step.cells.begin() + 2 }), digit(0), digit(1),
            CellList({ step.cells.begin() + 2, step.cells.begin() + 4 }), digit(2) };
    case Technique::UniqueRectangle3:
        return { CellList({ step.cells.begin(), step.cells.begin() + 2 }), digit(0), digit(1),
            CellList({ step.cells.begin() + 2, step.cells.begin() + 4 }), Number(step.units.at(0).number),
            CellList({ step.cells.begin() + 4, step.cells.end() }), NumberList({ step.digits.begin() + 2, step.digits.end() }) };
    case Technique::UniqueRectangle4:
        return { CellList({ step.cells.begin(), step.cells.begin() + 2 }), digit(0), digit(1),
            Number(step.units.at(0).number), cell(2), cell(3) };
    case Technique::HiddenRectangle:
        return { cell(0), digit(0), digit(1), Number(step.units.at(0).number), cell(3), cell(1),
            Number(step.units.at(1).number), cell(2) };
    case Technique::BugPlusOne:
        return { cell(0), digit(0) };
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::Aic: {
        // Only the first chain is said, and the names of the start and the end use each end node's
        // first cell.
        const Chain& chain = step.chains.at(0);
        const Sentence start = CellName(chain.front().cells.at(0));
        const Sentence end = CellName(chain.back().cells.at(0));
        switch (EndsOf(chain)) {
        case ChainEnds::SameDigit:
            return { ChainSentence(chain), digit(0) };
        case ChainEnds::SameCell:
            return { ChainSentence(chain), start, digit(0), digit(1) };
        case ChainEnds::SeeEachOther:
            return { ChainSentence(chain), start, digit(0), end, digit(1) };
        }
        return {};
    }
    case Technique::WWing:
        return { cell(0), cell(1), digit(0), digit(1), Number(step.units.at(0).number), cell(2), cell(3) };
    case Technique::RemotePairs:
        // The chain's length in cells fills %1, and its last cell is its end.
        return { Number(int(step.cells.size())), digit(0), digit(1), cell(0), CellName(step.cells.back()) };
    case Technique::ColourTrap:
    case Technique::ColourWrap:
        return { digit(0), cell(0), CellName(step.cells.back()) };
    case Technique::FinnedXWing:
    case Technique::SashimiXWing:
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish: // base lines, cover lines, the fin's block
        // The fin's block comes last, so with five units an X-Wing splits into 0..2 base, 2..4
        // cover and 4 the block; %5 lists the cells where the digit goes.
        return { digit(0), unitNumbers(0, step.units.size() / 2), unitNumbers(step.units.size() / 2, step.units.size() - 1),
            Number(step.units.back().number), eliminated() };
    case Technique::AlsXz:
        // Each set is read from its chain's one group node, since step.cells holds both sets
        // together.
        return { CellList(step.chains.at(0).at(0).cells), CellList(step.chains.at(1).at(0).cells), digit(0), digit(1) };
    default: { // the subsets: the unit, then cells and digits (naked) or digits and cells (hidden)
        const Unit unit = step.units.at(0);
        std::vector<int> crossing; // in a line, the cells' places on the crossing lines
        // A row gives each cell's column and any other unit its row; the list is used only for
        // lines.
        for (const int cellIndex : step.cells)
            crossing.push_back(unit.kind == Kind::Row ? cellIndex % 10 : cellIndex / 10);
        const Sentence cells = unit.kind == Kind::Block ? CellList(step.cells) : NumberList(crossing);
        const Sentence digits = NumberList(step.digits);
        const bool naked = IsNakedSubset(step.technique);
        // Naked: %2 is the cells and %3 the digits; hidden: the other way round, as the templates
        // read.
        return { Number(unit.number), naked ? cells : digits, naked ? digits : cells };
    }
    }
}

// The technique with its indefinite article, as the object of "es gibt".
std::string HintName(Technique technique)
{
    // Indexed by the technique's enum value, so the order must be Technique's, as in GermanName.
    static const std::array<const char*, TechniqueCount> names{ "einen nackten Einzelnen", "einen versteckten Einzelnen",
        "eine Reihe-Block-Überschneidung", "ein nacktes Paar", "ein verstecktes Paar", "einen nackten Dreier",
        "einen versteckten Dreier", "einen X-Wing", "einen XY-Wing", "einen nackten Vierer", "einen versteckten Vierer",
        "einen Schwertfisch", "einen XYZ-Wing", "einen Wolkenkratzer", "einen Drachen", "eine Qualle", "einen W-Wing",
        "entfernte Paare", "eine Farbfalle", "einen Farbwiderspruch", "einen X-Wing mit Flosse", "einen Sashimi-X-Wing",
        "einen Schwertfisch mit Flosse", "einen Sashimi-Schwertfisch", "ein eindeutiges Rechteck vom Typ 1",
        "ein eindeutiges Rechteck vom Typ 2", "ein eindeutiges Rechteck vom Typ 3", "ein eindeutiges Rechteck vom Typ 4",
        "ein verstecktes Rechteck", "ein BUG+1", "eine X-Kette", "eine XY-Kette", "eine alternierende Kette",
        "ein ALS-XZ", "eine Zahl-Erzwingungskette", "eine Feld-Erzwingungskette" };
    return names[size_t(technique)];
}

// The patterns of one digit across several lines: a hint names the digit, not a unit.
bool IsAcrossLines(Technique technique)
{
    // An X-Chain is one digit's chain and counts here; the other chains mix digits and fall to
    // HintSentence's unit or cell.
    return technique == Technique::XWing || technique == Technique::Swordfish || technique == Technique::Jellyfish
        || technique == Technique::Skyscraper || technique == Technique::TwoStringKite || technique == Technique::ColourTrap
        || technique == Technique::ColourWrap || technique == Technique::FinnedXWing || technique == Technique::SashimiXWing
        || technique == Technique::FinnedSwordfish || technique == Technique::SashimiSwordfish || technique == Technique::XChain;
}

constexpr std::array<const char*, 3> UnitNameTemplates{ "Zeile %1", "Spalte %1", "Block %1" };
constexpr const char* HintInTemplate = "In %1 gibt es %2.";
constexpr const char* HintForTemplate = "Für die %1 gibt es %2.";

Sentence UnitName(Unit unit)
{
    return { UnitNameTemplates[size_t(unit.kind)], { Number(unit.number) } };
}

// A forcing chain's case is said without its assumption, which the sentence names.
Sentence AfterAssumption(const Chain& chain)
{
    // Drops the first node, the assumption, which the forcing template already says as "Ist %1 die
    // %2"; a chain of one node gives an empty Sentence.
    return ChainSentence(Chain(chain.begin() + 1, chain.end()));
}

std::vector<Sentence> ForcingArgs(const Step& step)
{
    // The first chain's first node is the assumption; in a contradiction it is the only chain, and
    // its last node is the cell left empty or the digit's last place.
    const ChainNode& assumption = step.chains.at(0).at(0);
    const ChainNode& last = step.chains[0].back();
    switch (FormOf(step)) {
    case ForcingForm::EmptyCell:
        return { CellName(assumption.cells.at(0)), Number(assumption.digit), AfterAssumption(step.chains[0]),
            CellName(last.cells.at(0)) };
    case ForcingForm::DigitWithoutPlace:
        // The unit left without a place is the last of the step's units.
        return { CellName(assumption.cells.at(0)), Number(assumption.digit), AfterAssumption(step.chains[0]),
            Number(last.digit), UnitName(step.units.back()) };
    default: {
        const bool digit = step.technique == Technique::DigitForcingChain;
        std::vector<Sentence> args;
        if (digit)
            args = { Number(assumption.digit), UnitName(step.units.at(0)) };
        else
            args = { CellName(assumption.cells.at(0)) };
        for (const Chain& chain : step.chains) {
            // Each case starts at a different cell of the unit (digit forcing chain) or with a
            // different digit of the cell (cell forcing chain).
            args.push_back(digit ? CellName(chain.at(0).cells.at(0)) : Number(chain.at(0).digit));
            args.push_back(AfterAssumption(chain));
        }
        // The conclusion is the step's first placement, or its first elimination when it places
        // nothing, said as a one-node chain without "also".
        const bool bolOn = !step.placements.empty();
        const CellDigit conclusion = bolOn ? step.placements.at(0) : step.eliminations.at(0);
        args.push_back(ChainSentence({ { { conclusion.cell }, conclusion.digit, bolOn } }));
        return args;
    }
    }
}

// "leicht", "mittel", "schwer": the grades of the generator, by what a puzzle needs.
std::string GradeWord(Technique technique)
{
    // Only naked and hidden singles grade below hard; every other technique reads "schwer".
    if (technique == Technique::NakedSingle)
        return "leicht";
    return technique == Technique::HiddenSingle ? "mittel" : "schwer";
}
}

Sentence CellName(int cell)
{
    return { CellNameTemplate, { Number(cell / 10), Number(cell % 10) } };
}

Sentence ListOf(std::vector<Sentence> items)
{
    // A comma goes between items, and "und" before the last one.
    return Joined(std::move(items), ", ");
}

Sentence NumberList(const std::vector<int>& numbers)
{
    std::vector<Sentence> items;
    for (const int number : numbers)
        items.push_back(Number(number));
    return ListOf(std::move(items));
}

Sentence CellList(const std::vector<int>& cells)
{
    std::vector<Sentence> names;
    for (const int cell : cells)
        names.push_back(CellName(cell));
    // A semicolon separates the cell names, each of which has a comma of its own inside.
    return Joined(std::move(names), "; ");
}

Sentence ChainSentence(const Chain& chain)
{
    // Each node joins the text so far through ChainLinkTemplate, nesting to the left; an empty
    // chain gives an empty Sentence.
    Sentence sentence;
    for (size_t index = 0; index < chain.size(); ++index) {
        const ChainNode& node = chain[index];
        // A node of more than one cell is a group, named as a cell list.
        const bool group = node.cells.size() > 1;
        // Only the first node goes without "also": cell 11 on 5, then cell 15 off 5, reads "Zeile
        // 1, Spalte 1 ist die 5, also ist Zeile 1, Spalte 5 nicht die 5".
        Sentence said{ NodeTemplates[index > 0][group][node.bolOn],
            { group ? CellList(node.cells) : CellName(node.cells.at(0)), Number(node.digit) } };
        sentence = index == 0 ? std::move(said) : Sentence(ChainLinkTemplate, { std::move(sentence), std::move(said) });
    }
    return sentence;
}

Sentence DescribeStep(const Step& step)
{
    // A chain template wins when the step has chains and its ends have a text; ALS-XZ and the
    // forcing chains have chains but get no text there, so they go on.
    if (const std::string chain = step.chains.empty() ? "" : ChainTemplate(step.technique, EndsOf(step.chains.front()));
        !chain.empty())
        return { chain, ArgsOf(step) };
    // Row stands in for a missing unit; templates that read no unit kind ignore it either way.
    const Kind first = step.units.empty() ? Kind::Row : step.units[0].kind;
    const Kind second = step.units.size() < 2 ? Kind::Row : step.units[1].kind;
    // Forcing chains are checked after the chain template, which gives them nothing, and before
    // StepTemplate, which would give them nothing too.
    if (IsForcingChain(step.technique))
        return { ForcingTemplate(step.technique, FormOf(step)), ForcingArgs(step) };
    return { StepTemplate(step.technique, first, second), ArgsOf(step) };
}

Sentence HintSentence(const Step& step)
{
    const Sentence name = HintName(step.technique);
    // A pattern across lines names its digit; anything else names its area: the first unit, or the
    // block of the first cell when the step has no unit or is a cell forcing chain, e.g. cell 47
    // lies in block 6.
    if (IsAcrossLines(step.technique))
        return { HintForTemplate, { Number(step.digits.at(0)), name } };
    // a cell forcing chain starts in its cell, whatever unit its contradiction names
    const bool fromCell = step.units.empty() || step.technique == Technique::CellForcingChain;
    const Unit area = fromCell ? Unit{ Kind::Block, BlockOf(PositionOf(step.cells.at(0))) + 1 } : step.units[0];
    return { HintInTemplate, { UnitName(area), name } };
}

Sentence RatingSentence(Technique technique)
{
    // One template serves every technique; LogicTexts reads it from a naked single's sentence.
    return { "Schwierigkeit: %1 (%2)", { GradeWord(technique), GermanName(technique) } };
}

std::string GermanName(Technique technique)
{
    static const std::array<const char*, TechniqueCount> names{ "nackter Einzelner", "versteckter Einzelner",
        "Reihe-Block-Überschneidung", "nacktes Paar", "verstecktes Paar", "nackter Dreier", "versteckter Dreier", "X-Wing",
        "XY-Wing", "nackter Vierer", "versteckter Vierer", "Schwertfisch", "XYZ-Wing", "Wolkenkratzer", "Drachen", "Qualle",
        "W-Wing", "entfernte Paare", "Farbfalle", "Farbwiderspruch", "X-Wing mit Flosse", "Sashimi-X-Wing",
        "Schwertfisch mit Flosse", "Sashimi-Schwertfisch", "eindeutiges Rechteck Typ 1", "eindeutiges Rechteck Typ 2",
        "eindeutiges Rechteck Typ 3", "eindeutiges Rechteck Typ 4", "verstecktes Rechteck", "BUG+1", "X-Kette", "XY-Kette",
        "alternierende Kette", "ALS-XZ", "Zahl-Erzwingungskette", "Feld-Erzwingungskette" };
    return names[size_t(technique)];
}

// Gathers each fixed text once, in order of first appearance: the shared templates first, then for
// each technique its step templates for every pair of kinds, its chain and forcing templates, its
// name, its grade word and its hint name.
std::vector<std::string> LogicTexts()
{
    std::vector<std::string> texts{ RatingSentence(Technique::NakedSingle).strTemplate, CellNameTemplate, AndTemplate,
        HintInTemplate, HintForTemplate };
    texts.insert(texts.end(), UnitNameTemplates.begin(), UnitNameTemplates.end());
    for (const auto& follows : NodeTemplates)
        for (const auto& group : follows)
            texts.insert(texts.end(), std::begin(group), std::end(group));
    const auto add = [&](const std::string& text) {
        // Empty templates mark pairs that a technique never has; the same template comes back for
        // many kind pairs, and each grade word for many techniques, so both are filtered.
        if (!text.empty() && std::ranges::find(texts, text) == texts.end())
            texts.push_back(text);
    };
    for (int technique = 0; technique < TechniqueCount; ++technique) {
        for (const Kind first : Kinds)
            for (const Kind second : Kinds)
                add(StepTemplate(Technique(technique), first, second));
        for (const ChainEnds ends : AllChainEnds)
            add(ChainTemplate(Technique(technique), ends));
        // ForcingTemplate does not check the technique, so without this test every technique would
        // add forcing sentences carrying its own name.
        for (const ForcingForm form : ForcingForms)
            if (IsForcingChain(Technique(technique)))
                add(ForcingTemplate(Technique(technique), form));
        add(GermanName(Technique(technique)));
        add(GradeWord(Technique(technique)));
        add(HintName(Technique(technique)));
    }
    return texts;
}
