/*
 * Checks the German sentences that the logic produces for solving steps. The table-driven test
 * builds a small grid from candidate notation, runs one finder on it and requires the first step's
 * DescribeStep text to match word for word. The remaining tests cover the parts beneath those
 * sentences. A Sentence is a template with %n placeholders whose arguments are themselves
 * Sentences. FillIn substitutes them, hints name only a technique and a unit or digit, chains are
 * spoken node by node, and Text accepts a translator applied to every part. Every text listed by
 * LogicTexts must also have a non-empty translation in the inventory file with the same
 * placeholders.
 */
#include "CandidateNotation.h"
#include "Finders.h"
#include "StepText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {
// One parameter of StepTextTest. In the grid notation a two-digit token names a cell by row, then
// column, so "45=7" is read back as "Zeile 4, Spalte 5"; tokens such as "r4", "c2" and "b5" name a
// row, column or block.
struct TextCase {
    // Becomes the gtest instance name through the lambda of INSTANTIATE_TEST_SUITE_P, so it must
    // be unique in the table and a valid identifier.
    const char* name;
    // Any finder with this signature fits; only the first of the steps it returns is described, so
    // the grid must make the wanted instance come first.
    std::vector<Step> (*find)(const CandidateGrid&);
    // A std::string rather than a C string because the BugPlusOne case builds its grid by
    // concatenating the Placed(...) result with a string of bivalue cells.
    std::string grid;
    // Compared verbatim with Text(), so punctuation, umlauts and the technique name in parentheses
    // must all match exactly.
    const char* sentence; // of the finder's first step
};

// Each entry becomes one parameterised test. Several techniques appear more than once, for example
// hidden singles in a row, a column and a block, or cell forcing chains with two cases, three
// cases, an emptied cell and a digit left without a place, because each shape produces a different
// sentence template.
const TextCase TextCases[] = {
    { "NakedSingle", FindNakedSingles, "45=7", "In Zeile 4, Spalte 5 bleibt nur noch die 7 (nackter Einzelner)." },
    { "HiddenSingleInARow", FindHiddenSingles, "r4-7 42+7",
        "In Zeile 4 passt die 7 nur noch in Spalte 2 (versteckter Einzelner)." },
    { "HiddenSingleInAColumn", FindHiddenSingles, "c2-7 62+7",
        "In Spalte 2 passt die 7 nur noch in Zeile 6 (versteckter Einzelner)." },
    { "HiddenSingleInABlock", FindHiddenSingles, "b5-3 56+3",
        "In Block 5 passt die 3 nur noch in Zeile 5, Spalte 6 (versteckter Einzelner)." },
    { "Pointing", FindLockedCandidates, "b1-5 11+5 12+5",
        "In Block 1 kommt die 5 nur in Zeile 1 vor, also fällt sie im Rest von Zeile 1 weg (Reihe-Block-Überschneidung)." },
    { "PointingInAColumn", FindLockedCandidates, "b9-2 77+2 97+2",
        "In Block 9 kommt die 2 nur in Spalte 7 vor, also fällt sie im Rest von Spalte 7 weg (Reihe-Block-Überschneidung)." },
    { "Claiming", FindLockedCandidates, "c4-8 44+8 64+8",
        "In Spalte 4 kommt die 8 nur in Block 5 vor, also fällt sie im Rest von Block 5 weg (Reihe-Block-Überschneidung)." },
    { "NakedPairInABlock", FindNakedPairs, "b5-19 44=19 55=19 66+1",
        "In Block 5 teilen sich die Felder in Zeile 4, Spalte 4 und Zeile 5, Spalte 5 die Zahlen 1 und 9, also fallen diese "
        "Zahlen im Rest des Blocks weg (nacktes Paar)." },
    { "NakedPairInARow", FindNakedPairs, "r1-37 11=37 15=37 19+7",
        "In Zeile 1 teilen sich die Felder in den Spalten 1 und 5 die Zahlen 3 und 7, also fallen diese Zahlen im Rest der "
        "Zeile weg (nacktes Paar)." },
    { "HiddenTripleInABlock", FindHiddenTriples, "b1-148 11=14 22=148 33=1489",
        "In Block 1 passen die Zahlen 1, 4 und 8 nur noch in Zeile 1, Spalte 1; Zeile 2, Spalte 2 und Zeile 3, Spalte 3, "
        "also fallen dort alle anderen Zahlen weg (versteckter Dreier)." },
    { "HiddenTripleInAColumn", FindHiddenTriples, "c2-148 12=14 52=148 92=1489",
        "In Spalte 2 passen die Zahlen 1, 4 und 8 nur noch in die Zeilen 1, 5 und 9, also fallen dort alle anderen Zahlen "
        "weg (versteckter Dreier)." },
    { "XWingOnColumns", FindXWings, "r3-6 r7-6 c2-6 c7-6 32+6 72+6 37+6 77+6 35+6",
        "Die 6 kann in den Spalten 2 und 7 nur in den Zeilen 3 und 7 stehen, also fällt sie im Rest dieser Zeilen weg "
        "(X-Wing)." },
    { "XYWing", FindXYWings, "11=12 19=13 71=23",
        "Das Feld in Zeile 1, Spalte 1 kann nur 1 oder 2 sein und sieht die Felder in Zeile 1, Spalte 9 (1 oder 3) und in "
        "Zeile 7, Spalte 1 (2 oder 3): in einem der beiden steht also die 3, und sie fällt in jedem Feld weg, das beide "
        "sieht (XY-Wing)." },
    { "XYZWing", FindXYZWings, "b1-3 11=123 12=13 31=23 22+3",
        "Das Feld in Zeile 1, Spalte 1 kann nur 1, 2 oder 3 sein und sieht die Felder in Zeile 1, Spalte 2 (1 oder 3) und "
        "in Zeile 3, Spalte 1 (2 oder 3): in einem der drei steht also die 3, und sie fällt in jedem Feld weg, das alle "
        "drei sieht (XYZ-Wing)." },
    { "Skyscraper", FindSkyscrapers, "r1-5 r6-5 12+5 17+5 62+5 68+5",
        "Die 5 hat in den Zeilen 1 und 6 nur je zwei Felder, zwei davon in Spalte 2: also steht die 5 in Zeile 1, Spalte 7 "
        "oder in Zeile 6, Spalte 8, und sie fällt in jedem Feld weg, das beide sieht (Wolkenkratzer)." },
    { "TwoStringKite", FindTwoStringKites, "r1-3 c3-3 12+3 17+3 33+3 83+3",
        "Die 3 hat in Zeile 1 und in Spalte 3 nur je zwei Felder, und je eines davon liegt in Block 1: also steht die 3 in "
        "Zeile 1, Spalte 7 oder in Zeile 8, Spalte 3, und sie fällt in jedem Feld weg, das beide sieht (Drachen)." },
    { "UniqueRectangle1", FindUniqueRectangles1, "11=12 14=12 21=12 24=1259",
        "Die Felder in Zeile 1, Spalte 1; Zeile 1, Spalte 4 und Zeile 2, Spalte 1 können nur 1 oder 2 sein und bilden mit "
        "Zeile 2, Spalte 4 ein Rechteck in zwei Blöcken: stünde in Zeile 2, Spalte 4 die 1 oder die 2, könnten die beiden "
        "Zahlen in den vier Feldern die Plätze tauschen, und das Rätsel hätte zwei Lösungen; also fallen 1 und 2 in Zeile 2, "
        "Spalte 4 weg (eindeutiges Rechteck Typ 1)." },
    { "UniqueRectangle2", FindUniqueRectangles2, "r2-3 11=12 14=12 21=123 24=123 27+3",
        "Die Felder in Zeile 1, Spalte 1 und Zeile 1, Spalte 4 können nur 1 oder 2 sein und die Felder in Zeile 2, Spalte 1 "
        "und Zeile 2, Spalte 4 nur 1, 2 oder 3: stünde die 3 in keinem der vier, könnten 1 und 2 darin die Plätze tauschen, "
        "und das Rätsel hätte zwei Lösungen; also steht die 3 in einem der Felder in Zeile 2, Spalte 1 und Zeile 2, Spalte 4, "
        "und sie fällt in jedem Feld weg, das beide sieht (eindeutiges Rechteck Typ 2)." },
    { "UniqueRectangle3", FindUniqueRectangles3, "r2-34 11=12 14=12 21=123 24=124 27=34 29+3",
        "Die Felder in Zeile 1, Spalte 1 und Zeile 1, Spalte 4 können nur 1 oder 2 sein, und in einem der Felder in Zeile 2, "
        "Spalte 1 und Zeile 2, Spalte 4 steht eine andere Zahl, sonst könnten 1 und 2 in den vier Feldern die Plätze tauschen, "
        "und das Rätsel hätte zwei Lösungen; dieses Feld teilt sich in Zeile 2 mit Zeile 2, Spalte 7 die Zahlen 3 und 4, also "
        "fallen diese Zahlen im Rest der Zeile weg (eindeutiges Rechteck Typ 3)." },
    { "UniqueRectangle4InABlock", FindUniqueRectangles4, "b1-1 14=12 24=12 11=125 21=126",
        "Die Felder in Zeile 1, Spalte 4 und Zeile 2, Spalte 4 können nur 1 oder 2 sein, und in Block 1 kann die 1 nur in "
        "Zeile 1, Spalte 1 oder in Zeile 2, Spalte 1 stehen: stünde im einen die 1 und im anderen die 2, könnten die beiden "
        "Zahlen in den vier Feldern die Plätze tauschen, und das Rätsel hätte zwei Lösungen; also fällt die 2 in beiden weg "
        "(eindeutiges Rechteck Typ 4)." },
    { "HiddenRectangle", FindHiddenRectangles, "r2-1 c4-1 11=12 14+1 21+1 24+1",
        "Das Feld in Zeile 1, Spalte 1 kann nur 1 oder 2 sein, und die 1 kann in Zeile 2 nur in Zeile 2, Spalte 4 oder "
        "Zeile 2, Spalte 1 und in Spalte 4 nur in Zeile 2, Spalte 4 oder Zeile 1, Spalte 4 stehen: wäre Zeile 2, Spalte 4 die 2, stünde die 1 in "
        "Zeile 2, Spalte 1 und Zeile 1, Spalte 4 und die 2 in Zeile 1, Spalte 1, und die beiden Zahlen könnten in den vier "
        "Feldern die Plätze tauschen, sodass das Rätsel zwei Lösungen hätte; also fällt die 2 in Zeile 2, Spalte 4 weg "
        "(verstecktes Rechteck)." },
    { "BugPlusOne", FindBugPlusOne,
        Placed(".718.24.3.84..79122.3.147.8..6..8271847123596129576834712..9685..8265147465781329")
            + "11=569 15=59 18=56 21=56 24=36 25=35 32=59 34=69 38=56 41=35 42=35 44=49 45=49 74=34 75=34 81=39 82=39",
        "Außer dem Feld in Zeile 1, Spalte 1 hat jedes offene Feld nur noch zwei Kandidaten, und jede Zahl hat in jeder "
        "Zeile, jeder Spalte und jedem Block zwei Plätze oder keinen, nur die 5 hat in der Zeile, der Spalte und dem Block "
        "dieses Feldes drei: wäre es nicht die 5, hätte das Rätsel keine eindeutige Lösung; also ist Zeile 1, Spalte 1 die 5 "
        "(BUG+1)." },
    { "XChain", FindXChains, "r1-1 r4-1 r7-1 11+1 15+1 45+1 48+1 72+1 78+1",
        "Für die 1 gilt: Zeile 1, Spalte 1 ist nicht die 1, also ist Zeile 1, Spalte 5 die 1, also ist Zeile 4, Spalte 5 "
        "nicht die 1, also ist Zeile 4, Spalte 8 die 1, also ist Zeile 7, Spalte 8 nicht die 1, also ist Zeile 7, Spalte 2 "
        "die 1. Damit steht die 1 an einem der beiden Enden, und sie fällt in jedem Feld weg, das beide Enden sieht "
        "(X-Kette)." },
    { "XYChain", FindXYChains, "11=12 15=23 55=34 59=14",
        "In der Kette aus Feldern mit nur zwei Zahlen gilt: Zeile 1, Spalte 1 ist nicht die 1, also ist Zeile 1, Spalte 1 "
        "die 2, also ist Zeile 1, Spalte 5 nicht die 2, also ist Zeile 1, Spalte 5 die 3, also ist Zeile 5, Spalte 5 nicht "
        "die 3, also ist Zeile 5, Spalte 5 die 4, also ist Zeile 5, Spalte 9 nicht die 4, also ist Zeile 5, Spalte 9 die 1. "
        "Damit ist eines der beiden Enden die 1, und sie fällt in jedem Feld weg, das beide Enden sieht (XY-Kette)." },
    { "AicWithAGroup", FindAics, "11=12 b3-2 17+2 18+2 29+2 c9-1 29+1 89+1",
        "Entlang der Kette gilt: Zeile 1, Spalte 1 ist nicht die 1, also ist Zeile 1, Spalte 1 die 2, also steht die 2 in "
        "keinem der Felder Zeile 1, Spalte 7 und Zeile 1, Spalte 8, also ist Zeile 2, Spalte 9 die 2, also ist Zeile 2, "
        "Spalte 9 nicht die 1, also ist Zeile 8, Spalte 9 die 1. Damit ist eines der beiden Enden die 1, und sie fällt in "
        "jedem Feld weg, das beide Enden sieht (alternierende Kette)." },
    { "AicWithBothEndsInOneCell", FindAics, "r5-12 55=123 59=124",
        "Entlang der Kette gilt: Zeile 5, Spalte 5 ist nicht die 1, also ist Zeile 5, Spalte 9 die 1, also ist Zeile 5, "
        "Spalte 9 nicht die 2, also ist Zeile 5, Spalte 5 die 2. Damit ist Zeile 5, Spalte 5 die 1 oder die 2, und alle "
        "anderen Zahlen fallen dort weg (alternierende Kette)." },
    { "AicWithEndsThatSeeEachOther", FindAics, "11=12 r4-2 41+2 49+2 c9-3 19+3 49+3",
        "Entlang der Kette gilt: Zeile 1, Spalte 1 ist nicht die 1, also ist Zeile 1, Spalte 1 die 2, also ist Zeile 4, "
        "Spalte 1 nicht die 2, also ist Zeile 4, Spalte 9 die 2, also ist Zeile 4, Spalte 9 nicht die 3, also ist Zeile 1, "
        "Spalte 9 die 3. Damit ist Zeile 1, Spalte 1 die 1 oder Zeile 1, Spalte 9 die 3; da sich die beiden Felder sehen, "
        "ist Zeile 1, Spalte 1 nicht die 3 und Zeile 1, Spalte 9 nicht die 1 (alternierende Kette)." },
    { "WWing", FindWWings, "11=12 59=12 c5-1 15+1 55+1",
        "Da die 1 in Spalte 5 nur in Zeile 1, Spalte 5 oder Zeile 5, Spalte 5 steht, die je eines der Felder Zeile 1, "
        "Spalte 1 und Zeile 5, Spalte 9 (nur 1 oder 2) sehen, ist eines davon die 2: sie fällt in jedem Feld weg, das "
        "beide sieht (W-Wing)." },
    { "WWingOverABlock", FindWWings, "11=12 59=12 b3-1 17+1 39+1",
        "Da die 1 in Block 3 nur in Zeile 1, Spalte 7 oder Zeile 3, Spalte 9 steht, die je eines der Felder Zeile 1, "
        "Spalte 1 und Zeile 5, Spalte 9 (nur 1 oder 2) sehen, ist eines davon die 2: sie fällt in jedem Feld weg, das "
        "beide sieht (W-Wing)." },
    { "RemotePairs", FindRemotePairs, "11=37 15=37 55=37 59=37",
        "Eine Kette aus 4 Feldern mit nur 3 oder 7 (jedes sieht das nächste) führt von Zeile 1, Spalte 1 nach Zeile 5, "
        "Spalte 9: dort stehen also verschiedene Zahlen, und beide fallen in jedem Feld weg, das beide sieht (entfernte "
        "Paare)." },
    { "ColourTrap", FindColourTraps, "r1-5 c5-5 b5-5 11+5 15+5 55+5 64+5",
        "Färbt man die 5 entlang ihrer Einheiten mit nur zwei Feldern abwechselnd, haben Zeile 1, Spalte 1 und Zeile 6, "
        "Spalte 4 verschiedene Farben: eines davon ist die 5, und sie fällt in jedem Feld weg, das beide sieht "
        "(Farbfalle)." },
    { "ColourWrap", FindColourWraps, "r1-5 c7-5 r7-5 c2-5 11+5 17+5 77+5 72+5 22+5",
        "Färbt man die 5 entlang ihrer Einheiten mit nur zwei Feldern abwechselnd, haben Zeile 1, Spalte 1 und Zeile 2, "
        "Spalte 2 dieselbe Farbe und sehen sich: die 5 fällt also in allen Feldern dieser Farbe weg (Farbwiderspruch)." },
    { "FinnedXWing", FindFinnedXWings, "r1-4 r5-4 11+4 17+4 18+4 51+4 57+4",
        "Die 4 kann in den Zeilen 1 und 5 nur in den Spalten 1 und 7 oder in Block 3 stehen: in beiden Fällen fällt sie in "
        "Zeile 2, Spalte 7 und Zeile 3, Spalte 7 weg (X-Wing mit Flosse)." },
    { "FinnedXWingOnColumns", FindFinnedXWings, "c1-4 c5-4 11+4 71+4 81+4 15+4 75+4",
        "Die 4 kann in den Spalten 1 und 5 nur in den Zeilen 1 und 7 oder in Block 7 stehen: in beiden Fällen fällt sie in "
        "Zeile 7, Spalte 2 und Zeile 7, Spalte 3 weg (X-Wing mit Flosse)." },
    { "SashimiXWing", FindSashimiXWings, "r1-4 r5-4 11+4 18+4 51+4 57+4",
        "Die 4 kann in den Zeilen 1 und 5 nur in den Spalten 1 und 7 oder in Block 3 stehen: in beiden Fällen fällt sie in "
        "Zeile 2, Spalte 7 und Zeile 3, Spalte 7 weg (Sashimi-X-Wing)." },
    { "FinnedSwordfish", FindFinnedSwordfish, "r1-4 r5-4 r9-4 12+4 13+4 15+4 52+4 58+4 95+4 98+4",
        "Die 4 kann in den Zeilen 1, 5 und 9 nur in den Spalten 2, 5 und 8 oder in Block 1 stehen: in beiden Fällen fällt "
        "sie in Zeile 2, Spalte 2 und Zeile 3, Spalte 2 weg (Schwertfisch mit Flosse)." },
    { "SashimiSwordfish", FindSashimiSwordfish, "r1-4 r5-4 r9-4 13+4 15+4 52+4 58+4 95+4 98+4",
        "Die 4 kann in den Zeilen 1, 5 und 9 nur in den Spalten 2, 5 und 8 oder in Block 1 stehen: in beiden Fällen fällt "
        "sie in Zeile 2, Spalte 2 und Zeile 3, Spalte 2 weg (Sashimi-Schwertfisch)." },
    { "AlsXz", FindAlsXz, "r1-1 b1-1 c1-2 c2-3 r5-4 b4-4 92+3 11=12 12=13 51=24 52=34",
        "Die Felder Zeile 1, Spalte 1 und Zeile 1, Spalte 2 haben zusammen nur eine Zahl mehr, als es Felder sind, ebenso "
        "die Felder Zeile 5, Spalte 1 und Zeile 5, Spalte 2. Die 2 kann nicht in beiden Gruppen stehen, weil sich ihre "
        "Felder sehen; also steht die 3 in einer der beiden Gruppen und fällt in jedem Feld weg, das alle Felder mit der 3 "
        "in beiden Gruppen sieht (ALS-XZ)." },
    { "DigitForcingChain", FindDigitForcingChains, "c2-7 c8-7 r5-7 r5-3 r1-7 12+7 18+7 52=37 58=37 55+3",
        "Die 7 passt in Zeile 1 nur in zwei Felder. Steht sie in Zeile 1, Spalte 2, dann folgt: Zeile 5, Spalte 2 ist "
        "nicht die 7, also ist Zeile 5, Spalte 2 die 3, also ist Zeile 5, Spalte 5 nicht die 3; steht sie in Zeile 1, "
        "Spalte 8, dann folgt: Zeile 5, Spalte 8 ist nicht die 7, also ist Zeile 5, Spalte 8 die 3, also ist Zeile 5, "
        "Spalte 5 nicht die 3. In beiden Fällen gilt also: Zeile 5, Spalte 5 ist nicht die 3 (Zahl-Erzwingungskette)." },
    { "CellForcingChain", FindCellForcingChains, "r4-9 c4-9 b5-9 11=12 14=13 41=23 44=39",
        "Ist Zeile 1, Spalte 1 die 1, dann folgt: Zeile 1, Spalte 4 ist nicht die 1, also ist Zeile 1, Spalte 4 die 3, "
        "also ist Zeile 4, Spalte 4 nicht die 3, also ist Zeile 4, Spalte 4 die 9; ist es die 2, dann folgt: Zeile 4, "
        "Spalte 1 ist nicht die 2, also ist Zeile 4, Spalte 1 die 3, also ist Zeile 4, Spalte 4 nicht die 3, also ist "
        "Zeile 4, Spalte 4 die 9. In beiden Fällen gilt also: Zeile 4, Spalte 4 ist die 9 (Feld-Erzwingungskette)." },
    { "CellForcingChainWithThreeCases", FindCellForcingChains, "12-9 13-9 25-9 26-9 11=123 14=19 21=29 22=39",
        "Ist Zeile 1, Spalte 1 die 1, dann folgt: Zeile 1, Spalte 4 ist nicht die 1, also ist Zeile 1, Spalte 4 die 9, "
        "also ist Zeile 2, Spalte 4 nicht die 9; ist es die 2, dann folgt: Zeile 2, Spalte 1 ist nicht die 2, also ist "
        "Zeile 2, Spalte 1 die 9, also ist Zeile 2, Spalte 4 nicht die 9; ist es die 3, dann folgt: Zeile 2, Spalte 2 ist "
        "nicht die 3, also ist Zeile 2, Spalte 2 die 9, also ist Zeile 2, Spalte 4 nicht die 9. In allen drei Fällen gilt "
        "also: Zeile 2, Spalte 4 ist nicht die 9 (Feld-Erzwingungskette)." },
    { "CellForcingChainEmptyCell", FindCellForcingChains, "11=12 12=13 13=13",
        "Ist Zeile 1, Spalte 1 die 1, dann folgt: Zeile 1, Spalte 2 ist nicht die 1, also ist Zeile 1, Spalte 2 die 3, "
        "also ist Zeile 1, Spalte 3 nicht die 3, und für Zeile 1, Spalte 3 bleibt keine Zahl mehr. Also ist Zeile 1, "
        "Spalte 1 nicht die 1 (Feld-Erzwingungskette)." },
    { "CellForcingChainDigitWithoutPlace", FindCellForcingChains, "r4-9 44=39",
        "Ist Zeile 4, Spalte 4 die 3, dann folgt: Zeile 4, Spalte 4 ist nicht die 9, und die 9 hat in Zeile 4 keinen "
        "Platz mehr. Also ist Zeile 4, Spalte 4 nicht die 3 (Feld-Erzwingungskette)." },
};

// Fixture with no state of its own; the TEST_P below reads everything from GetParam().
class StepTextTest : public testing::TestWithParam<TextCase> {};

// The placeholders of a text, as a set.
std::set<std::string> Placeholders(const std::string& text)
{
    // A std::set both removes duplicates and ignores order, so a translation that repeats or
    // reorders placeholders still compares equal to its source.
    std::set<std::string> found;
    // Matches only % followed by one digit from 1 to 9, so a bare "%" as in "100%" is not counted,
    // and %10 or higher would be read as %1.
    const std::regex placeholder("%[1-9]");
    // sregex_iterator visits each non-overlapping match from left to right; the
    // default-constructed iterator is the end marker.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    // Returns an empty set for a text with no placeholders, which is then equal to the empty set
    // of a fixed translation.
    return found;
}
}

// Runs once per TextCase and checks the full rendered sentence of the finder's first step.
TEST_P(StepTextTest, SaysWhatTheStepShows)
{
    // GridOf turns the case's notation into a CandidateGrid, and the finder returns all of its
    // instances on that grid.
    const std::vector<Step> steps = GetParam().find(GridOf(GetParam().grid));
    // Stops the test here when the finder finds nothing, so front() on the next line is only
    // reached with at least one step.
    ASSERT_FALSE(steps.empty());
    // Text() without a translator fills every placeholder recursively, giving the complete German
    // sentence.
    EXPECT_EQ(DescribeStep(steps.front()).Text(), GetParam().sentence);
}

// Names each instance after TextCase::name instead of a numeric index, so a failure points
// straight at the technique.
INSTANTIATE_TEST_SUITE_P(Techniques, StepTextTest, testing::ValuesIn(TextCases),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Shows that DescribeStep keeps the wording and the data apart, which is what makes per-part
// translation possible.
TEST(StepText, IsATemplateWithArguments)
{
    const Sentence sentence = DescribeStep(FindHiddenSingles(GridOf("r4-7 42+7")).front());
    // Row, digit and column are placeholders; only the fixed words belong to the template.
    EXPECT_EQ(sentence.strTemplate, "In Zeile %1 passt die %2 nur noch in Spalte %3 (versteckter Einzelner).");
    // Arguments follow placeholder order: %1 is row 4, %2 the digit 7 and %3 column 2. Comparing
    // with string literals relies on Sentence being constructible from a string.
    EXPECT_EQ(sentence.colArgs, (std::vector<Sentence>{ "4", "7", "2" }));

    // A rating sentence pairs a grade word with the technique's name; Swordfish gives the grade
    // "schwer".
    const Sentence rating = RatingSentence(Technique::Swordfish);
    EXPECT_EQ(rating.strTemplate, "Schwierigkeit: %1 (%2)");
    EXPECT_EQ(rating.Text(), "Schwierigkeit: schwer (Schwertfisch)");
    // Grades differ even among singles: a naked single is "leicht" and a hidden single is
    // "mittel".
    EXPECT_EQ(RatingSentence(Technique::NakedSingle).Text(), "Schwierigkeit: leicht (nackter Einzelner)");
    EXPECT_EQ(RatingSentence(Technique::HiddenSingle).Text(), "Schwierigkeit: mittel (versteckter Einzelner)");
}

// A hint names the technique and one place to look but gives neither cells nor digits to remove.
// For example, the naked single in cell 45 is hinted by its block 5, not by its row and column.
// Fish, X-chains, colour wraps and sashimi fish are hinted by their digit instead of a unit.
TEST(StepText, AHintNamesTheTechniqueAndWhereToLook)
{
    // Local table with the same function-pointer shape as TextCase::find, so any finder can be
    // listed.
    const struct {
        std::vector<Step> (*find)(const CandidateGrid&);
        const char* grid;
        const char* hint;
    } hints[] = {
        { FindHiddenSingles, "b4-7 42+7", "In Block 4 gibt es einen versteckten Einzelnen." },
        { FindNakedSingles, "45=7", "In Block 5 gibt es einen nackten Einzelnen." },
        { FindNakedPairs, "r1-37 11=37 15=37 19+7", "In Zeile 1 gibt es ein nacktes Paar." },
        { FindXWings, "r3-6 r7-6 c2-6 c7-6 32+6 72+6 37+6 77+6 35+6", "Für die 6 gibt es einen X-Wing." },
        { FindXYWings, "11=12 19=13 71=23", "In Block 1 gibt es einen XY-Wing." },
        { FindUniqueRectangles1, "11=12 14=12 21=12 24=1259", "In Block 1 gibt es ein eindeutiges Rechteck vom Typ 1." },
        { FindUniqueRectangles4, "r2-1 11=12 14=12 21=125 24=126", "In Zeile 2 gibt es ein eindeutiges Rechteck vom Typ 4." },
        { FindXChains, "r4-1 r7-1 45+1 48+1 76+1 78+1", "Für die 1 gibt es eine X-Kette." },
        { FindAics, "11=12 r4-2 41+2 49+2 c9-3 19+3 49+3", "In Block 1 gibt es eine alternierende Kette." },
        { FindWWings, "11=12 59=12 c5-1 15+1 55+1", "In Spalte 5 gibt es einen W-Wing." },
        { FindRemotePairs, "11=37 15=37 55=37 59=37", "In Block 1 gibt es entfernte Paare." },
        { FindColourWraps, "r1-5 c7-5 r7-5 c2-5 11+5 17+5 77+5 72+5 22+5", "Für die 5 gibt es einen Farbwiderspruch." },
        { FindSashimiSwordfish, "r1-4 r5-4 r9-4 13+4 15+4 52+4 58+4 95+4 98+4",
            "Für die 4 gibt es einen Sashimi-Schwertfisch." },
        { FindAlsXz, "r1-1 b1-1 c1-2 c2-3 r5-4 b4-4 92+3 11=12 12=13 51=24 52=34", "In Zeile 1 gibt es ein ALS-XZ." },
        { FindDigitForcingChains, "r1-7 12+7 18+7 52=78 62=78", "In Zeile 1 gibt es eine Zahl-Erzwingungskette." },
        // the chain starts in 44; row 4, where the 9 loses its place, is where it ends
        { FindCellForcingChains, "r4-9 44=39", "In Block 5 gibt es eine Feld-Erzwingungskette." },
    };
    // front() is taken without a check, so every grid in the table must give its finder at least
    // one step.
    for (const auto& hint : hints)
        EXPECT_EQ(HintSentence(hint.find(GridOf(hint.grid)).front()).Text(), hint.hint);
}

// Builds a chain by hand to test the node wording apart from any finder. Each node holds cells, a
// digit and whether the digit is on (true) or off (false) there.
TEST(StepText, AChainIsSaidNodeByNode)
{
    // Single-cell nodes read "ist (nicht) die 5". Groups read "steht in keinem der Felder" when
    // off and "steht in einem der Felder" when on. Nodes after the first are joined by ", also".
    const Chain chain{ { { 12 }, 5, false }, { { 17 }, 5, true }, { { 47, 48 }, 5, false }, { { 71, 72, 73 }, 5, true } };
    // Two cells are joined with "und"; with three, the earlier cells are separated by "; " because
    // each cell name already contains a comma.
    EXPECT_EQ(ChainSentence(chain).Text(),
        "Zeile 1, Spalte 2 ist nicht die 5, also ist Zeile 1, Spalte 7 die 5, also steht die 5 in keinem der Felder "
        "Zeile 4, Spalte 7 und Zeile 4, Spalte 8, also steht die 5 in einem der Felder Zeile 7, Spalte 1; Zeile 7, "
        "Spalte 2 und Zeile 7, Spalte 3");
    // A chain of one node has no "also" and is just the statement about cell 99, row 9 column 9.
    EXPECT_EQ(ChainSentence({ { { 99 }, 1, true } }).Text(), "Zeile 9, Spalte 9 ist die 1");
    // A lone group node starts with "die 1 steht", whereas after "also" the word order is "steht
    // die 5".
    EXPECT_EQ(ChainSentence({ { { 98, 99 }, 1, true } }).Text(),
        "die 1 steht in einem der Felder Zeile 9, Spalte 8 und Zeile 9, Spalte 9");
}

// Placeholders are replaced wherever they occur, including repeats, and not in sequence.
TEST(StepText, FillInTakesPlaceholdersInAnyOrder)
{
    // %2 is filled twice with "b", and the trailing "%" of "100%" survives because no digit
    // follows it.
    EXPECT_EQ(FillIn("%2 vor %1, %2 100%", { "a", "b" }), "b vor a, b 100%");
    // With one argument, %3 has nothing to fill it and stays in the text unchanged.
    EXPECT_EQ(FillIn("%1 und %3", { "x" }), "x und %3");
}

// Text(translate) passes each template to the translator, the nested cell and list sentences
// included, before filling in arguments.
TEST(StepText, TranslatesTheWordsOfEveryPart)
{
    // Keys are whole German templates, exactly as produced, including their placeholders.
    const std::map<std::string, std::string> english{ { "Zeile %1, Spalte %2", "row %1, column %2" },
        { "%1 und %2", "%1 and %2" },
        { "In Block %1 passen die Zahlen %2 nur noch in %3, also fallen dort alle anderen Zahlen weg (versteckter Dreier).",
            "Block %1: %2 in %3." } };
    // Unknown templates pass through unchanged, so digits and anything not in the map stay as they
    // are.
    const auto translate = [&](const std::string& text) { return english.contains(text) ? english.at(text) : text; };
    // A hidden triple in block 1 on cells 11, 22 and 33 gives nested cell sentences and a list,
    // and each of them is translated on its own.
    const Sentence sentence = DescribeStep(FindHiddenTriples(GridOf("b1-148 11=14 22=148 33=1489")).front());
    // The English cell names come from the "Zeile %1, Spalte %2" entry and the final "and" from
    // the "%1 und %2" entry, while the "; " separators stay from the German joining.
    EXPECT_EQ(sentence.Text(translate), "Block 1: 1, 4 and 8 in row 1, column 1; row 2, column 2 and row 3, column 3.");
}

// Ties the German texts of the logic to their English translations in the inventory file named by
// ZENTROW_INVENTORY.
TEST(StepText, EveryTextHasItsEnglishInTheInventory)
{
    // If the file cannot be read, the buffer insertion below adds nothing, xml stays empty, and
    // the first lookup fails.
    std::ifstream in(ZENTROW_INVENTORY);
    std::stringstream inventory;
    // Copies the whole file into the stringstream in one read.
    inventory << in.rdbuf();
    const std::string xml = inventory.str();
    // The count checked below is the sum of the groups listed in the comment:
    // 68+8+1+1+1+2+3+8+36+3+35 = 166. Adding or removing a text means changing both.
    const std::vector<std::string> texts = LogicTexts();
    // 68 step templates (a unique rectangle of type 3 or 4 reads a row, a column or a block), 8 of forcing chains,
    // the rating, a cell, "und", two hints, three units, 8 chain nodes, 36 names, 3 grades, 35 hint names (the hint
    // name of remote pairs is its name, "entfernte Paare")
    EXPECT_EQ(texts.size(), 166u);
    // Each text is looked up, checked for a non-empty translation and checked for matching
    // placeholders. Each check is reported with the German text that failed.
    for (const std::string& text : texts) {
        // The pattern requires the exact layout: the source element, a newline, twelve spaces and
        // the translation's opening tag. The text is matched verbatim, with no XML unescaping.
        const std::string source = "<source>" + text + "</source>\n            <translation>";
        const size_t at = xml.find(source);
        // ASSERT rather than EXPECT, because the offsets computed below are meaningless when the
        // source is not found.
        ASSERT_NE(at, std::string::npos) << text;
        // The translation starts right after the opening translation tag that ends the pattern.
        const size_t begin = at + source.size();
        // Takes everything up to the next closing translation tag after that start.
        const std::string translation = xml.substr(begin, xml.find("</translation>", begin) - begin);
        // An entry that exists but was never translated shows up here as an empty string.
        EXPECT_FALSE(translation.empty()) << text;
        // Compared as sets, matching FillIn, which accepts placeholders in any order: the English
        // may reorder them but must use exactly the same ones.
        EXPECT_EQ(Placeholders(translation), Placeholders(text)) << text;
    }
}
