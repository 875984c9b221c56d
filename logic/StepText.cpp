#include "StepText.h"

#include <algorithm>
#include <array>

namespace {
using Kind = Unit::Kind;
constexpr std::array<Kind, 3> Kinds{ Kind::Row, Kind::Column, Kind::Block };

const char* Word(Kind kind)
{
    static const std::array<const char*, 3> words{ "Zeile", "Spalte", "Block" };
    return words[size_t(kind)];
}

// "der Zeile", "der Spalte", "des Blocks".
std::string OfThe(Kind kind)
{
    return kind == Kind::Block ? "des Blocks" : std::string("der ") + Word(kind);
}

std::string Plural(Kind kind)
{
    return kind == Kind::Row ? "Zeilen" : "Spalten";
}

bool IsLine(Kind kind) { return kind != Kind::Block; }

// The other kind of line: columns cross rows, rows cross columns.
Kind Cross(Kind line) { return line == Kind::Row ? Kind::Column : Kind::Row; }

// The template of a technique whose sentence reads units of the kinds first and second
// (for most techniques only the first counts, for singles and wings neither); empty for
// a pair of kinds that the technique never has.
std::string StepTemplate(Technique technique, Kind first, Kind second)
{
    const std::string name = " (" + GermanName(technique) + ").";
    switch (technique) {
    case Technique::NakedSingle:
        return "In Zeile %1, Spalte %2 bleibt nur noch die %3" + name;
    case Technique::HiddenSingle:
        if (first == Kind::Block)
            return "In Block %1 passt die %2 nur noch in Zeile %3, Spalte %4" + name;
        return "In " + std::string(Word(first)) + " %1 passt die %2 nur noch in "
            + Word(Cross(first)) + " %3" + name;
    case Technique::LockedCandidates:
        if (IsLine(first) == IsLine(second))
            return {};
        return "Die %1 in " + std::string(Word(first)) + " %2 steht sicher in " + Word(second) + " %3, also fällt sie in "
            + Word(second) + " %3 außerhalb von " + Word(first) + " %2 weg" + name;
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return "In " + std::string(Word(first)) + " %1 teilen sich die Felder %2 die Zahlen %3, also fallen diese in den "
            "anderen Feldern " + OfThe(first) + " weg" + name;
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return "In " + std::string(Word(first)) + " %1 passen die Zahlen %2 nur noch in die Felder %3, also fallen dort "
            "alle anderen Zahlen weg" + name;
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish:
        if (!IsLine(first))
            return {};
        return "Die %1 steht in den " + Plural(first) + " %2 nur in den " + Plural(Cross(first))
            + " %3, also fällt sie in diesen " + Plural(Cross(first)) + " aus allen anderen " + Plural(first) + " weg" + name;
    case Technique::XYWing:
        return "Feld %1 hat nur %2 und %3 und sieht die Felder %4 (%2 oder %5) und %6 (%3 oder %5): eines von beiden wird "
               "zur %5, also fällt die %5 in jedem Feld weg, das beide sieht" + name;
    case Technique::Skyscraper:
        if (!IsLine(first))
            return {};
        return "Die %1 hat in den " + Plural(first) + " %2 nur je zwei Felder, zwei davon in " + Word(Cross(first))
            + " %3: eines der Felder %4 hält also die %1, und sie fällt in jedem Feld weg, das beide sieht" + name;
    case Technique::TwoStringKite:
        return "Die %1 hat in Zeile %2 und in Spalte %3 nur je zwei Felder, und je eines davon liegt in Block %4: eines der "
               "Felder %5 hält also die %1, und sie fällt in jedem Feld weg, das beide sieht" + name;
    case Technique::XYZWing:
        return "Feld %1 hat nur %2, %3 und %4 und sieht die Felder %5 (%2 oder %4) und %6 (%3 oder %4): eines der drei "
               "wird zur %4, also fällt die %4 in jedem Feld weg, das alle drei sieht" + name;
    }
    return {};
}

std::string CellText(int cell)
{
    return { '(', char('0' + cell / 10), ',', char('0' + cell % 10), ')' };
}

template <class Item, class Show>
std::string Joined(const std::vector<Item>& items, const Show& show)
{
    std::string text;
    for (const Item& item : items)
        text += (text.empty() ? "" : ", ") + show(item);
    return text;
}

std::vector<std::string> ArgsOf(const Step& step)
{
    const auto number = [](int value) { return std::to_string(value); };
    const auto digit = [&](size_t index) { return number(step.digits.at(index)); };
    const auto cell = [&](size_t index) { return CellText(step.cells.at(index)); };
    const int first = step.cells.empty() ? 0 : step.cells.front();
    switch (step.technique) {
    case Technique::NakedSingle:
        return { number(first / 10), number(first % 10), digit(0) };
    case Technique::HiddenSingle:
        if (step.units.at(0).kind == Kind::Block)
            return { number(step.units[0].number), digit(0), number(first / 10), number(first % 10) };
        return { number(step.units[0].number), digit(0), number(step.units[0].kind == Kind::Row ? first % 10 : first / 10) };
    case Technique::LockedCandidates:
        return { digit(0), number(step.units.at(0).number), number(step.units.at(1).number) };
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
        const auto middle = step.units.begin() + std::ptrdiff_t(step.units.size() / 2);
        const auto unitNumber = [&](const Unit& unit) { return number(unit.number); };
        return { digit(0), Joined(std::vector<Unit>(step.units.begin(), middle), unitNumber),
            Joined(std::vector<Unit>(middle, step.units.end()), unitNumber) };
    }
    case Technique::Skyscraper:
        return { digit(0), number(step.units.at(0).number) + ", " + number(step.units.at(1).number),
            number(step.units.at(2).number), cell(0) + ", " + cell(1) };
    case Technique::TwoStringKite:
        return { digit(0), number(step.units.at(0).number), number(step.units.at(1).number),
            number(step.units.at(2).number), cell(0) + ", " + cell(1) };
    case Technique::XYWing:
        return { cell(0), digit(0), digit(1), cell(1), digit(2), cell(2) };
    case Technique::XYZWing:
        return { cell(0), digit(0), digit(1), digit(2), cell(1), cell(2) };
    default: // the subsets: the unit, then cells and digits (naked) or digits and cells (hidden)
        const std::string cells = Joined(step.cells, CellText);
        const std::string digits = Joined(step.digits, number);
        const bool naked = step.technique == Technique::NakedPair || step.technique == Technique::NakedTriple
            || step.technique == Technique::NakedQuad;
        return { number(step.units.at(0).number), naked ? cells : digits, naked ? digits : cells };
    }
}
}

Sentence DescribeStep(const Step& step)
{
    const Kind first = step.units.empty() ? Kind::Row : step.units[0].kind;
    const Kind second = step.units.size() < 2 ? Kind::Row : step.units[1].kind;
    return { StepTemplate(step.technique, first, second), ArgsOf(step) };
}

Sentence RatingSentence(Technique technique)
{
    return { "Schwierigkeit: %1", { GermanName(technique) } };
}

std::string GermanName(Technique technique)
{
    static const std::array<const char*, TechniqueCount> names{ "nackter Einzelner", "versteckter Einzelner",
        "Reihe-Block-Überschneidung", "nacktes Paar", "verstecktes Paar", "nackter Dreier", "versteckter Dreier", "X-Wing",
        "XY-Wing", "nackter Vierer", "versteckter Vierer", "Swordfish", "XYZ-Wing", "Wolkenkratzer", "Drachen", "Jellyfish" };
    return names[size_t(technique)];
}

std::vector<std::string> LogicTexts()
{
    std::vector<std::string> texts{ RatingSentence(Technique::NakedSingle).strTemplate };
    const auto add = [&](const std::string& text) {
        if (!text.empty() && std::ranges::find(texts, text) == texts.end())
            texts.push_back(text);
    };
    for (int technique = 0; technique < TechniqueCount; ++technique) {
        for (const Kind first : Kinds)
            for (const Kind second : Kinds)
                add(StepTemplate(Technique(technique), first, second));
        add(GermanName(Technique(technique)));
    }
    return texts;
}
