// Puzzle texts as players paste them and as other programs write them, read into 81
// cells; and the board written back.
#include "PuzzleText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {
// The same puzzle throughout, once with its third row empty.
const std::string Classic = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string RowThreeEmpty = "53..7....6..195............8...6...34..8.3..17...2...6.6....28....419..5....8..79";

struct TextCase {
    const char* name;
    std::string text;
    std::string expected; // the puzzle as one line, "" when the text is an error
    PuzzleError::Kind kind = PuzzleError::Kind::TooFewCells;
    int cells = 0;
    int line = 0;
    int column = 0;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

TextCase Reads(const char* name, std::string text, std::string expected) { return { name, std::move(text), std::move(expected) }; }
TextCase Fails(const char* name, std::string text, PuzzleError::Kind kind, int cells, int line = 0, int column = 0)
{
    return { name, std::move(text), "", kind, cells, line, column };
}

const std::string QqwingReadable = " 5 3 . | . 7 . | . . .\n"
                                   " 6 . . | 1 9 5 | . . .\n"
                                   " . 9 8 | . . . | . 6 .\n"
                                   "-------|-------|-------\n"
                                   " 8 . . | . 6 . | . . 3\n"
                                   " 4 . . | 8 . 3 | . . 1\n"
                                   " 7 . . | . 2 . | . . 6\n"
                                   "-------|-------|-------\n"
                                   " . 6 . | . . . | 2 8 .\n"
                                   " . . . | 4 1 9 | . . 5\n"
                                   " . . . | . 8 . | . 7 9\n"
                                   "\n";

class ReadPuzzleTest : public testing::TestWithParam<TextCase> {};
}

TEST_P(ReadPuzzleTest, ReadsTheCellsOrSaysWhatIsWrong)
{
    const TextCase& c = GetParam();
    const PuzzleReading reading = ReadPuzzle(c.text);
    if (!c.expected.empty()) {
        ASSERT_TRUE(reading) << reading.error->Describe();
        EXPECT_EQ(PuzzleLine(reading.digits), c.expected);
        return;
    }
    ASSERT_FALSE(reading);
    EXPECT_EQ(reading.error->kind, c.kind);
    EXPECT_EQ(reading.error->intCells, c.cells);
    EXPECT_EQ(reading.error->intLine, c.line);
    EXPECT_EQ(reading.error->intColumn, c.column);
    EXPECT_FALSE(reading.error->Describe().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadPuzzleTest,
    testing::Values(Reads("OneLineDots", Classic, Classic),
        Reads("OneLineZeros", "530070000600195000098000060800060003400803001700020006060000280000419005000080079", Classic),
        Reads("OneLineEveryEmptyMark", "53-_7x*..6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", Classic),
        Reads("OneLineWithBlanks",
            "5 3 . . 7 . . . . 6 . . 1 9 5 . . . . 9 8 . . . . 6 . 8 . . . 6 . . . 3 4 . . 8 . 3 . . 1 7 . . . 2 . . . 6 . 6 . . . . 2 8 . . . . 4 1 9 . . 5 . . . . 8 . . 7 9",
            Classic),
        Reads("NineLinesOfNine", "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n", Classic),
        Reads("NineLinesWindowsBreaksAndBlankLines",
            "\r\n53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n7...2...6\r\n.6....28.\r\n...419..5\r\n....8..79\r\n\r\n",
            Classic),
        Reads("NineLinesDashesWithAnEmptyRow",
            "53--7----\n6--195---\n---------\n8---6---3\n4--8-3--1\n7---2---6\n-6----28-\n---419--5\n----8--79", RowThreeEmpty),
        Reads("NineLinesWithDashSeparators",
            "53..7....\n6..195...\n.98....6.\n---------\n8...6...3\n4..8.3..1\n7...2...6\n---------\n.6....28.\n...419..5\n....8..79", Classic),
        Reads("QqwingReadable", QqwingReadable, Classic),
        Reads("BoxedGridDashesWithAnEmptyRow",
            "+-------+-------+-------+\n"
            "| 5 3 - | - 7 - | - - - |\n"
            "| 6 - - | 1 9 5 | - - - |\n"
            "| - - - | - - - | - - - |\n"
            "+-------+-------+-------+\n"
            "| 8 - - | - 6 - | - - 3 |\n"
            "| 4 - - | 8 - 3 | - - 1 |\n"
            "| 7 - - | - 2 - | - - 6 |\n"
            "+-------+-------+-------+\n"
            "| - 6 - | - - - | 2 8 - |\n"
            "| - - - | 4 1 9 | - - 5 |\n"
            "| - - - | - 8 - | - 7 9 |\n"
            "+-------+-------+-------+\n",
            RowThreeEmpty),
        Reads("BoxedGridWithDoubleRules",
            "+=======+=======+=======+\n"
            "| 5 3 . | . 7 . | . . . |\n"
            "| 6 . . | 1 9 5 | . . . |\n"
            "| . 9 8 | . . . | . 6 . |\n"
            "+-------+-------+-------+\n"
            "| 8 . . | . 6 . | . . 3 |\n"
            "| 4 . . | 8 . 3 | . . 1 |\n"
            "| 7 . . | . 2 . | . . 6 |\n"
            "+-------+-------+-------+\n"
            "| . 6 . | . . . | 2 8 . |\n"
            "| . . . | 4 1 9 | . . 5 |\n"
            "| . . . | . 8 . | . 7 9 |\n"
            "+=======+=======+=======+\n",
            Classic),
        Reads("SimpleSudokuStyle",
            "53.|.7.|...\n6..|195|...\n.98|...|.6.\n-----------\n8..|.6.|..3\n4..|8.3|..1\n7..|.2.|..6\n-----------\n"
            ".6.|...|28.\n...|419|..5\n...|.8.|.79\n",
            Classic),
        Reads("SimpleSudokuBoxedWithStarCorners",
            "*-----------*\n|53.|.7.|...|\n|6..|195|...|\n|.98|...|.6.|\n|---+---+---|\n|8..|.6.|..3|\n|4..|8.3|..1|\n"
            "|7..|.2.|..6|\n|---+---+---|\n|.6.|...|28.|\n|...|419|..5|\n|...|.8.|.79|\n*-----------*\n",
            Classic),
        Reads("NineLinesStarsWithAnEmptyRow",
            "53**7****\n6**195***\n*********\n8***6***3\n4**8*3**1\n7***2***6\n*6****28*\n***419**5\n****8**79", RowThreeEmpty),
        Reads("CompactDashesWithCrossedSeparators",
            "53-|-7-|---\n6--|195|---\n---|---|---\n---+---+---\n8--|-6-|--3\n4--|8-3|--1\n7--|-2-|--6\n---+---+---\n"
            "-6-|---|28-\n---|419|--5\n---|-8-|-79\n",
            RowThreeEmpty),
        Reads("SadManWithCommentLines",
            "#ASomeone\n#DA classic\n#C\n53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n",
            Classic),
        Reads("AllEmptyAsDashes", std::string(81, '-'), std::string(81, '.')),
        Fails("Nothing", "", PuzzleError::Kind::TooFewCells, 0),
        Fails("OneDigit", "5", PuzzleError::Kind::TooFewCells, 1),
        Fails("EightyCells", Classic.substr(0, 80), PuzzleError::Kind::TooFewCells, 80),
        Fails("EightyTwoCells", Classic + ".", PuzzleError::Kind::TooManyCells, 82),
        Fails("EightRowsOfNine", "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n",
            PuzzleError::Kind::TooFewCells, 72),
        Fails("TwoPuzzles", QqwingReadable + QqwingReadable, PuzzleError::Kind::TooManyCells, 162),
        // A '+' or '=' among cells does not make later stars corners of a rule: they are
        // counted as the cells they are, and a puzzle far too long never overruns the board.
        Fails("StarsAfterACrossInALineOfCells", std::string(81, '1') + "+" + std::string(300, '*'),
            PuzzleError::Kind::TooManyCells, 381),
        Fails("OneStarTooManyAfterACross", "53..+*7....\n" + QqwingReadable.substr(24), PuzzleError::Kind::TooManyCells, 82),
        Reads("StarAfterACrossIsAnEmptyCell", "53+*.7...." + Classic.substr(9), Classic),
        Fails("ALetter", Classic.substr(0, 80) + "a", PuzzleError::Kind::BadCharacter, 0, 1, 81),
        Fails("ALetterInADrawnGrid", QqwingReadable.substr(0, 98) + "o" + QqwingReadable.substr(99),
            PuzzleError::Kind::BadCharacter, 0, 5, 6),
        Fails("PuzzleAndSolutionAsCsv", Classic + "," + std::string(81, '1') + ",", PuzzleError::Kind::BadCharacter, 0, 1, 82)),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(ListPuzzles, ListsEveryLineThatIsNotBlankOrAComment)
{
    const std::string solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    const std::string file = "# from several programs\n"                   // 1
                             "Puzzle,Solution,\n"                          // 2: qqwing --csv header
                             + Classic + "," + solution + ",\n"            // 3: qqwing --csv
                             + "\n"                                        // 4
                             + RowThreeEmpty + ":1:" + solution + "\n"     // 5: puzzle:count:solution
                             + Classic.substr(1) + "\n"                    // 6: 80 cells
                             + "  " + std::string(81, '0') + "  \r\n";     // 7
    const std::vector<ListedPuzzle> listed = ListPuzzles(file);
    ASSERT_EQ(listed.size(), 5u);
    const int lines[] = { 2, 3, 5, 6, 7 };
    const bool read[] = { false, true, true, false, true };
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].intLine, lines[i]);
        EXPECT_EQ(bool(listed[i].reading), read[i]) << i;
    }
    EXPECT_EQ(listed[0].reading.error->kind, PuzzleError::Kind::BadCharacter);
    EXPECT_EQ(listed[0].reading.error->intLine, 2);
    EXPECT_EQ(listed[0].reading.error->chrFound, 'P');
    EXPECT_EQ(PuzzleLine(listed[1].reading.digits), Classic);
    EXPECT_EQ(PuzzleLine(listed[2].reading.digits), RowThreeEmpty);
    EXPECT_EQ(listed[3].reading.error->intCells, 80);
    EXPECT_EQ(PuzzleLine(listed[4].reading.digits), std::string(81, '.'));
}

TEST(WritePuzzle, OneLineThenNineLinesOfNine)
{
    CellDigits digits{};
    digits[0] = 5;
    digits[10] = 7;
    digits[80] = 9;
    EXPECT_EQ(WritePuzzle(digits),
        "5.........7.....................................................................9\n"
        "5........\n"
        ".7.......\n"
        ".........\n"
        ".........\n"
        ".........\n"
        ".........\n"
        ".........\n"
        ".........\n"
        "........9\n");
}

TEST(WritePuzzle, WhatIsWrittenReadsBack)
{
    const PuzzleReading reading = ReadPuzzle(Classic);
    ASSERT_TRUE(reading);
    const std::string text = WritePuzzle(reading.digits);
    const PuzzleReading nineLines = ReadPuzzle(text.substr(82));
    ASSERT_TRUE(nineLines);
    EXPECT_EQ(PuzzleLine(nineLines.digits), Classic);
    EXPECT_EQ(text.substr(0, 82), Classic + "\n");
}

namespace {
struct SolutionCase {
    const char* name;
    std::string solution;
    std::string puzzle;
    bool valid;
};

const std::string ClassicSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The same with the digits 1 and 2 swapped: a full grid without a repeat, but not the
// one that keeps Classic's givens (it has a 1 in row 2, column 4).
const std::string OnesAndTwosSwapped = "534678921671295348298341567859762413416853792723914856962537184187429635345186279";

void PrintTo(const SolutionCase& c, std::ostream* out) { *out << c.name; }

class ValidSolutionTest : public testing::TestWithParam<SolutionCase> {};
}

TEST_P(ValidSolutionTest, IsAFullGridWithoutARepeatThatKeepsEveryGiven)
{
    EXPECT_EQ(IsValidSolutionOf(*ParsePuzzle(GetParam().solution), *ParsePuzzle(GetParam().puzzle)), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Grids, ValidSolutionTest,
    testing::Values(SolutionCase{ "TheSolution", ClassicSolution, Classic, true },
        SolutionCase{ "AGridThatChangesAGiven", OnesAndTwosSwapped, Classic, false },
        SolutionCase{ "AnyFullGridOfAnEmptyPuzzle", OnesAndTwosSwapped, std::string(81, '.'), true },
        SolutionCase{ "AnEmptyCell", ClassicSolution.substr(0, 80) + ".", Classic, false },
        SolutionCase{ "ARepeatInAColumn", "354678912" + ClassicSolution.substr(9), std::string(81, '.'), false }),
    [](const testing::TestParamInfo<SolutionCase>& info) { return std::string(info.param.name); });

TEST(ReadPuzzle, TheManualPageNamesEveryEmptyCellMark)
{
    // Every character that the reader takes for an empty cell (81 of it read as the
    // empty board) stands in sudoku-bench(1) as a word of its own in bold.
    std::ifstream page(ZENTROW_BENCH_MANUAL);
    ASSERT_TRUE(page);
    std::set<std::string> bold;
    for (std::string line; std::getline(page, line);) {
        std::istringstream words(line);
        std::string macro, word;
        if (words >> macro >> word && (macro == ".B" || macro == ".BR"))
            bold.insert(word);
    }
    int marks = 0;
    for (int c = 1; c < 256; ++c) {
        const PuzzleReading reading = ReadPuzzle(std::string(81, char(c)));
        if (!reading || PuzzleLine(reading.digits) != std::string(81, '.'))
            continue;
        ++marks;
        const std::string troff = c == '-' ? "\\-" : c == '.' ? ".\\&" : std::string(1, char(c));
        EXPECT_TRUE(bold.contains(troff)) << "'" << char(c) << "' is missing";
    }
    EXPECT_GE(marks, 2);
}
