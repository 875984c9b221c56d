#include "CandidateNotation.h"
#include "Finders.h"
#include "StepText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {
struct TextCase {
    const char* name;
    std::vector<Step> (*find)(const CandidateGrid&);
    const char* grid;
    const char* sentence; // of the finder's first step
};

const TextCase TextCases[] = {
    { "NakedSingle", FindNakedSingles, "45=7", "In Zeile 4, Spalte 5 bleibt nur noch die 7 (nackter Einzelner)." },
    { "HiddenSingleInARow", FindHiddenSingles, "r4-7 42+7",
        "In Zeile 4 passt die 7 nur noch in Spalte 2 (versteckter Einzelner)." },
    { "HiddenSingleInAColumn", FindHiddenSingles, "c2-7 62+7",
        "In Spalte 2 passt die 7 nur noch in Zeile 6 (versteckter Einzelner)." },
    { "HiddenSingleInABlock", FindHiddenSingles, "b5-3 56+3",
        "In Block 5 passt die 3 nur noch in Zeile 5, Spalte 6 (versteckter Einzelner)." },
    { "Pointing", FindLockedCandidates, "b1-5 11+5 12+5",
        "Die 5 in Block 1 steht sicher in Zeile 1, also fällt sie in Zeile 1 außerhalb von Block 1 weg "
        "(Reihe-Block-Überschneidung)." },
    { "PointingInAColumn", FindLockedCandidates, "b9-2 77+2 97+2",
        "Die 2 in Block 9 steht sicher in Spalte 7, also fällt sie in Spalte 7 außerhalb von Block 9 weg "
        "(Reihe-Block-Überschneidung)." },
    { "Claiming", FindLockedCandidates, "c4-8 44+8 64+8",
        "Die 8 in Spalte 4 steht sicher in Block 5, also fällt sie in Block 5 außerhalb von Spalte 4 weg "
        "(Reihe-Block-Überschneidung)." },
    { "NakedPairInABlock", FindNakedPairs, "b5-19 44=19 55=19 66+1",
        "In Block 5 teilen sich die Felder (4,4), (5,5) die Zahlen 1, 9, also fallen diese in den anderen Feldern des "
        "Blocks weg (nacktes Paar)." },
    { "HiddenTripleInAColumn", FindHiddenTriples, "c2-148 12=14 52=148 92=1489",
        "In Spalte 2 passen die Zahlen 1, 4, 8 nur noch in die Felder (1,2), (5,2), (9,2), also fallen dort alle anderen "
        "Zahlen weg (versteckter Dreier)." },
    { "XWingOnColumns", FindXWings, "r3-6 r7-6 c2-6 c7-6 32+6 72+6 37+6 77+6 35+6",
        "Die 6 steht in den Spalten 2, 7 nur in den Zeilen 3, 7, also fällt sie in diesen Zeilen aus allen anderen "
        "Spalten weg (X-Wing)." },
    { "XYWing", FindXYWings, "11=12 19=13 71=23",
        "Feld (1,1) hat nur 1 und 2 und sieht die Felder (1,9) (1 oder 3) und (7,1) (2 oder 3): eines von beiden wird "
        "zur 3, also fällt die 3 in jedem Feld weg, das beide sieht (XY-Wing)." },
    { "XYZWing", FindXYZWings, "b1-3 11=123 12=13 31=23 22+3",
        "Feld (1,1) hat nur 1, 2 und 3 und sieht die Felder (1,2) (1 oder 3) und (3,1) (2 oder 3): eines der drei wird "
        "zur 3, also fällt die 3 in jedem Feld weg, das alle drei sieht (XYZ-Wing)." },
    { "Skyscraper", FindSkyscrapers, "r1-5 r6-5 12+5 17+5 62+5 68+5",
        "Die 5 hat in den Zeilen 1, 6 nur je zwei Felder, zwei davon in Spalte 2: eines der Felder (1,7), (6,8) hält "
        "also die 5, und sie fällt in jedem Feld weg, das beide sieht (Wolkenkratzer)." },
    { "TwoStringKite", FindTwoStringKites, "r1-3 c3-3 12+3 17+3 33+3 83+3",
        "Die 3 hat in Zeile 1 und in Spalte 3 nur je zwei Felder, und je eines davon liegt in Block 1: eines der Felder "
        "(1,7), (8,3) hält also die 3, und sie fällt in jedem Feld weg, das beide sieht (Drachen)." },
};

class StepTextTest : public testing::TestWithParam<TextCase> {};

// The placeholders of a text, as a set.
std::set<std::string> Placeholders(const std::string& text)
{
    std::set<std::string> found;
    const std::regex placeholder("%[1-9]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}
}

TEST_P(StepTextTest, SaysWhatTheStepShows)
{
    const std::vector<Step> steps = GetParam().find(GridOf(GetParam().grid));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(DescribeStep(steps.front()).Text(), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(Techniques, StepTextTest, testing::ValuesIn(TextCases),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(StepText, IsATemplateWithArguments)
{
    const Sentence sentence = DescribeStep(FindHiddenSingles(GridOf("r4-7 42+7")).front());
    EXPECT_EQ(sentence.strTemplate, "In Zeile %1 passt die %2 nur noch in Spalte %3 (versteckter Einzelner).");
    EXPECT_EQ(sentence.colArgs, (std::vector<std::string>{ "4", "7", "2" }));

    const Sentence rating = RatingSentence(Technique::Swordfish);
    EXPECT_EQ(rating.strTemplate, "Schwierigkeit: %1");
    EXPECT_EQ(rating.Text(), "Schwierigkeit: Swordfish");
    EXPECT_EQ(RatingSentence(Technique::LockedCandidates).Text(), "Schwierigkeit: Reihe-Block-Überschneidung");
}

TEST(StepText, FillInTakesPlaceholdersInAnyOrder)
{
    EXPECT_EQ(FillIn("%2 vor %1, %2 100%", { "a", "b" }), "b vor a, b 100%");
    EXPECT_EQ(FillIn("%1 und %3", { "x" }), "x und %3");
}

TEST(StepText, EveryTextHasItsEnglishInTheInventory)
{
    std::ifstream in(ZENTROW_INVENTORY);
    std::stringstream inventory;
    inventory << in.rdbuf();
    const std::string xml = inventory.str();
    const std::vector<std::string> texts = LogicTexts();
    EXPECT_EQ(texts.size(), 54u); // 37 step templates, the rating, 16 names
    for (const std::string& text : texts) {
        const std::string source = "<source>" + text + "</source>\n            <translation>";
        const size_t at = xml.find(source);
        ASSERT_NE(at, std::string::npos) << text;
        const size_t begin = at + source.size();
        const std::string translation = xml.substr(begin, xml.find("</translation>", begin) - begin);
        EXPECT_FALSE(translation.empty()) << text;
        EXPECT_EQ(Placeholders(translation), Placeholders(text)) << text;
    }
}
