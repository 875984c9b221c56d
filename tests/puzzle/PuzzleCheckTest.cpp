// The check of a puzzle's givens. The sets in tests/data come with what Debian's qqwing
// says of each puzzle (scripts/make-check-sets): the solution, the given that was changed
// and its true digit, every change that leaves exactly one solution, the number of
// solutions.
#include "PuzzleCheck.h"
#include "PuzzleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {
// The puzzle all the checks are built on, as 81 characters with '.' for an empty cell.
const std::string Classic = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Its only solution, in the same row order.
const std::string ClassicSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A line that does not read is recorded as a test failure, but the reading's digits are still
// returned so the caller goes on.
CellDigits Digits(const std::string& line)
{
    const PuzzleReading reading = ReadPuzzle(line);
    EXPECT_TRUE(reading) << line;
    return reading.digits;
}

// The lines of a set, split at ','.
std::vector<std::vector<std::string>> ReadSet(const std::string& fileName)
{
    // ZENTROW_PUZZLE_DIR comes from the build; a missing file yields no lines, and the count check
    // below then fails.
    std::ifstream in(std::string(ZENTROW_PUZZLE_DIR) + "/" + fileName);
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        // getline drops a trailing empty field: "a,b," splits into "a" and "b".
        for (std::string field; std::getline(split, field, ',');)
            fields.push_back(field);
        lines.push_back(fields);
    }
    // Each set must hold at least 20 lines, so a truncated file does not pass quietly.
    EXPECT_GE(lines.size(), 20u) << fileName;
    return lines;
}

// "r5c2=3" as a change.
GivenChange Change(const std::string& text) { return { 10 * (text[1] - '0') + text[3] - '0', text[5] - '0' }; }

// Writes each change as " cell=digit" in the given order; used both as a failure message and to
// compare whole lists, order included.
std::string Describe(const std::vector<GivenChange>& changes)
{
    std::string text;
    for (const GivenChange& change : changes)
        text.append(" ").append(std::to_string(change.intCell)).append("=").append(std::to_string(change.intDigit));
    return text;
}
}

TEST(PuzzleCheck, AUniquePuzzleComesWithItsSolution)
{
    const PuzzleVerdict verdict = CheckPuzzle(Digits(Classic));
    ASSERT_EQ(verdict.kind, PuzzleVerdict::Kind::Unique);
    EXPECT_EQ(PuzzleLine(verdict.solution), ClassicSolution);
}

// Each line holds the puzzle and then its solution.
TEST(PuzzleCheck, EveryUniquePuzzleOfTheSetHasQqwingsSolution)
{
    for (const auto& fields : ReadSet("check-unique.txt")) {
        const PuzzleVerdict verdict = CheckPuzzle(Digits(fields[0]));
        ASSERT_EQ(verdict.kind, PuzzleVerdict::Kind::Unique) << fields[0];
        EXPECT_EQ(PuzzleLine(verdict.solution), fields[1]);
    }
}

struct TypoCase {
    const char* name;
    std::string puzzle;
    GivenChange truth;
};

void PrintTo(const TypoCase& c, std::ostream* out) { *out << c.name; }

class TypoTest : public testing::TestWithParam<TypoCase> {};

// Each case changes one given of Classic so that no solution is left, and the true digit of that
// cell must be among the changes offered.
TEST_P(TypoTest, TheTrueDigitIsAmongTheChanges)
{
    const PuzzleVerdict verdict = CheckPuzzle(Digits(GetParam().puzzle));
    ASSERT_EQ(verdict.kind, PuzzleVerdict::Kind::None);
    EXPECT_NE(std::find(verdict.changes.begin(), verdict.changes.end(), GetParam().truth), verdict.changes.end())
        << Describe(verdict.changes);
}

// Cells are numbered 10 * row + column. "33" turns r1c1's 5 into a repeated 3, so the truth is
// {11, 5}; index 27 is r4c1, whose 8 becomes a 6 already in column 1; index 9 is r2c1, whose 6
// becomes a 9 already in its square; the last case puts a 1 in r1c1 that repeats nothing yet
// leaves no solution.
INSTANTIATE_TEST_SUITE_P(Typos, TypoTest,
    testing::Values(TypoCase{ "RepeatInRow", "33" + Classic.substr(2), { 11, 5 } },
        TypoCase{ "RepeatInColumn", Classic.substr(0, 27) + "6" + Classic.substr(28), { 41, 8 } },
        TypoCase{ "RepeatInSquare", Classic.substr(0, 9) + "9" + Classic.substr(10), { 21, 6 } },
        TypoCase{ "FreeDigitWithoutSolution", "13" + Classic.substr(2), { 11, 5 } }),
    [](const testing::TestParamInfo<TypoCase>& info) { return std::string(info.param.name); });

TEST(PuzzleCheck, EveryTypoOfTheSetIsFoundWithQqwingsFullList)
{
    int fullLists = 0;
    for (const auto& fields : ReadSet("check-none.txt")) {
        const PuzzleVerdict verdict = CheckPuzzle(Digits(fields[0]));
        ASSERT_EQ(verdict.kind, PuzzleVerdict::Kind::None) << fields[0];
        const GivenChange truth = Change(fields[1]);
        EXPECT_NE(std::find(verdict.changes.begin(), verdict.changes.end(), truth), verdict.changes.end())
            << fields[0] << Describe(verdict.changes);
        // Lines with only two fields carry no full list of changes.
        if (fields.size() < 3)
            continue;
        std::vector<GivenChange> all;
        // substr(4) skips the "all " prefix; each following word is one change like "r1c2=3".
        std::stringstream split(fields[2].substr(4)); // "all r1c2=3 ..."
        for (std::string change; split >> change;)
            all.push_back(Change(change));
        // Compared as text, so the check must list every change and in the same order as the set.
        EXPECT_EQ(Describe(verdict.changes), Describe(all)) << fields[0];
        ++fullLists;
    }
    // At least 10 lines must have carried a full list, so this part is not checked on nothing.
    EXPECT_GE(fullLists, 10);
}

TEST(PuzzleCheck, TwoWaysToFillARectangleDifferInItsFourCells)
{
    // r4c6 r4c9 / r5c6 r5c9 of the solution hold 1 3 / 3 1, in two squares of one band.
    std::string puzzle = ClassicSolution;
    // Indices 32, 35, 41 and 44 are r4c6, r4c9, r5c6 and r5c9, i.e. cells 46, 49, 56 and 59.
    for (int position : { 32, 35, 41, 44 })
        puzzle[position] = '.';
    const PuzzleVerdict verdict = CheckPuzzle(Digits(puzzle));
    ASSERT_EQ(verdict.kind, PuzzleVerdict::Kind::Several);
    EXPECT_EQ(verdict.cells, (std::vector<int>{ 46, 49, 56, 59 }));
}

TEST(PuzzleCheck, AMistypedGivenThatLeavesSeveralSolutionsComesWithTheChangesThatLeaveOne)
{
    // The 8 in r3c3 typed as 2; by an independent count, putting the 8 back or a 2 into
    // r2c4 leaves exactly one solution, and no other single change does.
    std::string puzzle = Classic;
    // Index 20 is r3c3, cell 33.
    puzzle[20] = '2';
    const PuzzleVerdict verdict = CheckPuzzle(Digits(puzzle));
    ASSERT_EQ(verdict.kind, PuzzleVerdict::Kind::Several);
    EXPECT_EQ(Describe(verdict.changes), " 24=2 33=8");
    EXPECT_FALSE(verdict.cells.empty());
}

TEST(PuzzleCheck, PuzzlesOfTheSetWithSeveralSolutionsDifferInEmptyCells)
{
    for (const auto& fields : ReadSet("check-several.txt")) {
        ASSERT_GT(std::stoi(fields[1]), 1);
        const PuzzleVerdict verdict = CheckPuzzle(Digits(fields[0]));
        ASSERT_EQ(verdict.kind, PuzzleVerdict::Kind::Several) << fields[0];
        ASSERT_GE(verdict.cells.size(), 4u) << fields[0]; // two solutions differ in at least four cells
        EXPECT_TRUE(std::is_sorted(verdict.cells.begin(), verdict.cells.end()));
        for (int cell : verdict.cells)
            EXPECT_EQ(fields[0][9 * (cell / 10 - 1) + cell % 10 - 1], '.') << fields[0] << " " << cell;
    }
}
