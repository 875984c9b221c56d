// Puzzle texts as players paste them and as other programs write them, read into 81
// cells; and the board written back.
#include "PencilMarkGrid.h"
#include "PuzzleText.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {
// The same puzzle throughout, once with its third row empty.
const std::string Classic = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Classic with indices 18 to 26, the third row, all '.'.
const std::string RowThreeEmpty = "53..7....6..195............8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// A case either reads, with expected set, or fails with the error's kind, cell count and position.
struct TextCase {
    const char* name;
    std::string text;
    std::string expected; // the puzzle as one line, "" when the text is an error
    PuzzleError::Kind kind = PuzzleError::Kind::TooFewCells;
    // The cell count the error reports; 0 for a bad character.
    int cells = 0;
    // Line and column are 1-based and count characters, not bytes: in "│ 6 € ." the euro sign is
    // column 5 although the bar takes three bytes in UTF-8.
    int line = 0;
    int column = 0;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// A reading case; the error fields keep their defaults and are not checked.
TextCase Reads(const char* name, std::string text, std::string expected) { return { name, std::move(text), std::move(expected) }; }
// A failing case; expected stays empty, which is how the test tells the two kinds apart.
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

const std::string ClassicSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Other programs' grids of Classic: Unicode box drawing, and every cell boxed with blanks
// for empty cells.
const std::string BoxDrawn = "┌───────┬───────┬───────┐\n"
                             "│ 5 3 . │ . 7 . │ . . . │\n"
                             "│ 6 . . │ 1 9 5 │ . . . │\n"
                             "│ . 9 8 │ . . . │ . 6 . │\n"
                             "├───────┼───────┼───────┤\n"
                             "│ 8 . . │ . 6 . │ . . 3 │\n"
                             "│ 4 . . │ 8 . 3 │ . . 1 │\n"
                             "│ 7 . . │ . 2 . │ . . 6 │\n"
                             "├───────┼───────┼───────┤\n"
                             "│ . 6 . │ . . . │ 2 8 . │\n"
                             "│ . . . │ 4 1 9 │ . . 5 │\n"
                             "│ . . . │ . 8 . │ . 7 9 │\n"
                             "└───────┴───────┴───────┘\n";
// Double lines mark the square edges, single lines the cells, and an empty cell is blank.
const std::string EveryCellBoxed = "╔═══╤═══╤═══╦═══╤═══╤═══╦═══╤═══╤═══╗\n"
                                   "║ 5 │ 3 │   ║   │ 7 │   ║   │   │   ║\n"
                                   "╟───┼───┼───╫───┼───┼───╫───┼───┼───╢\n"
                                   "║ 6 │   │   ║ 1 │ 9 │ 5 ║   │   │   ║\n"
                                   "╟───┼───┼───╫───┼───┼───╫───┼───┼───╢\n"
                                   "║   │ 9 │ 8 ║   │   │   ║   │ 6 │   ║\n"
                                   "╠═══╪═══╪═══╬═══╪═══╪═══╬═══╪═══╪═══╣\n"
                                   "║ 8 │   │   ║   │ 6 │   ║   │   │ 3 ║\n"
                                   "╟───┼───┼───╫───┼───┼───╫───┼───┼───╢\n"
                                   "║ 4 │   │   ║ 8 │   │ 3 ║   │   │ 1 ║\n"
                                   "╟───┼───┼───╫───┼───┼───╫───┼───┼───╢\n"
                                   "║ 7 │   │   ║   │ 2 │   ║   │   │ 6 ║\n"
                                   "╠═══╪═══╪═══╬═══╪═══╪═══╬═══╪═══╪═══╣\n"
                                   "║   │ 6 │   ║   │   │   ║ 2 │ 8 │   ║\n"
                                   "╟───┼───┼───╫───┼───┼───╫───┼───┼───╢\n"
                                   "║   │   │   ║ 4 │ 1 │ 9 ║   │   │ 5 ║\n"
                                   "╟───┼───┼───╫───┼───┼───╫───┼───┼───╢\n"
                                   "║   │   │   ║   │ 8 │   ║   │ 7 │ 9 ║\n"
                                   "╚═══╧═══╧═══╩═══╧═══╧═══╩═══╧═══╧═══╝\n";
// HoDoKu's pencil marks of Classic: a cell with one candidate left reads as a digit.
const std::string PencilMarks = ".----------------------.----------------------.----------------------.\n"
                                "| 5      3      124    | 26     7      2468   | 1489   1249   248    |\n"
                                "| 6      247    247    | 1      9      5      | 3478   234    2478   |\n"
                                "| 12     9      8      | 23     34     24     | 13457  6      247    |\n"
                                ":----------------------+----------------------+----------------------:\n"
                                "| 8      125    1259   | 579    6      147    | 4579   2459   3      |\n"
                                "| 4      25     2569   | 8      5      3      | 579    259    1      |\n"
                                "| 7      15     1359   | 59     2      14     | 4589   459    6      |\n"
                                ":----------------------+----------------------+----------------------:\n"
                                "| 139    6      134579 | 357    35     7      | 2      8      4      |\n"
                                "| 23     278    237    | 4      1      9      | 36     3      5      |\n"
                                "| 123    1245   12345  | 2356   8      26     | 1346   7      9      |\n"
                                "'----------------------'----------------------'----------------------'\n";
// Cells whose pencil marks leave one digit read as givens, e.g. r5c5 with only "5", so this
// differs from Classic.
const std::string PencilMarksRead = "53..7....6..195....98....6.8...6...34..853..17...2...6.6...7284...419.35....8..79";
// A spreadsheet's rows as it copies them: a tab between cells, empty cells empty.
const std::string Spreadsheet = "5\t3\t\t\t7\t\t\t\t\n6\t\t\t1\t9\t5\t\t\t\n\t\t\t\t\t\t\t\t\n8\t\t\t\t6\t\t\t\t3\n"
                                "4\t\t\t8\t\t3\t\t\t1\n7\t\t\t\t2\t\t\t\t6\n\t6\t\t\t\t\t2\t8\t\n\t\t\t4\t1\t9\t\t\t5\n"
                                "\t\t\t\t8\t\t\t7\t9\n";
// One cell a line; from a spreadsheet column, an empty line for an empty cell.
std::string OneCellALine(const std::string& puzzle, bool emptyLines)
{
    // Each cell followed by CRLF; with emptyLines an empty cell becomes an empty line: "5." gives
    // "5\r\n\r\n".
    std::string text;
    for (const char c : puzzle)
        text += (c == '.' && emptyLines ? std::string() : std::string(1, c)) + "\r\n";
    return text;
}
std::string Column(const std::string& puzzle) { return OneCellALine(puzzle, true); }

// The text with the first `from` in it replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Replaces only the first place where from occurs.
    return text.replace(text.find(from), from.size(), to);
}

class ReadPuzzleTest : public testing::TestWithParam<TextCase> {};
}

// Either the reading gives the expected line, or it fails and every field of the error matches the
// case.
TEST_P(ReadPuzzleTest, ReadsTheCellsOrSaysWhatIsWrong)
{
    const TextCase& c = GetParam();
    const PuzzleReading reading = ReadPuzzle(c.text);
    if (!c.expected.empty()) {
        // The streamed message is only evaluated when the assertion fails, that is when the
        // reading has an error.
        ASSERT_TRUE(reading) << reading.error->Reason().Text();
        EXPECT_EQ(PuzzleLine(reading.digits), c.expected);
        return;
    }
    ASSERT_FALSE(reading);
    EXPECT_EQ(reading.error->kind, c.kind);
    EXPECT_EQ(reading.error->intCells, c.cells);
    EXPECT_EQ(reading.error->intLine, c.line);
    EXPECT_EQ(reading.error->intColumn, c.column);
    // Every error, whatever its kind, must come with a reason to show.
    EXPECT_FALSE(reading.error->Reason().Text().empty());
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
        Reads("UnicodeBoxDrawing", BoxDrawn, Classic),
        Reads("UnicodeEveryCellBoxedBlanksEmpty", EveryCellBoxed, Classic),
        Reads("TrailingRating", Classic + " 7.1", Classic),
        Reads("TrailingRatingsAfterATab", Classic + "\t7.2/1.2/1.2", Classic),
        Reads("TrailingComment", Classic + " # 99.9\n", Classic),
        Reads("TrailingGrade", Classic + ";easy", Classic),
        Reads("TrailingCount", Classic + ",1", Classic),
        Reads("PuzzleAndSolutionAsQqwingCsv", Classic + "," + ClassicSolution + ",", Classic),
        Reads("PuzzleLabel", "Puzzle: " + Classic, Classic),
        Reads("NumberLabel", "1:" + Classic, Classic),
        Reads("LabelLineAboveAGrid", "Puzzle:\n" + QqwingReadable, Classic),
        Reads("CommaSeparatedEmptyCellsEmpty",
            "5,3,,,7,,,,\n6,,,1,9,5,,,\n,9,8,,,,,6,\n8,,,,6,,,,3\n4,,,8,,3,,,1\n7,,,,2,,,,6\n,6,,,,,2,8,\n,,,4,1,9,,,5\n,,,,8,,,7,9\n",
            Classic),
        Reads("SemicolonSeparatedWithZeros",
            "5;3;0;0;7;0;0;0;0\r\n6;0;0;1;9;5;0;0;0\r\n0;9;8;0;0;0;0;6;0\r\n8;0;0;0;6;0;0;0;3\r\n4;0;0;8;0;3;0;0;1\r\n"
            "7;0;0;0;2;0;0;0;6\r\n0;6;0;0;0;0;2;8;0\r\n0;0;0;4;1;9;0;0;5\r\n0;0;0;0;8;0;0;7;9\r\n",
            Classic),
        Reads("TabSeparatedWithAnEmptyRow", Spreadsheet, RowThreeEmpty),
        Reads("HtmlTableNonBreakingSpacesEmpty",
            "5\t3\t\u00a0\t\u00a0\t7\t\u00a0\t\u00a0\t\u00a0\t\u00a0\n6\t\u00a0\t\u00a0\t1\t9\t5\t\u00a0\t\u00a0\t\u00a0\n"
            "\u00a0\t9\t8\t\u00a0\t\u00a0\t\u00a0\t\u00a0\t6\t\u00a0\n8\t\u00a0\t\u00a0\t\u00a0\t6\t\u00a0\t\u00a0\t\u00a0\t3\n"
            "4\t\u00a0\t\u00a0\t8\t\u00a0\t3\t\u00a0\t\u00a0\t1\n7\t\u00a0\t\u00a0\t\u00a0\t2\t\u00a0\t\u00a0\t\u00a0\t6\n"
            "\u00a0\t6\t\u00a0\t\u00a0\t\u00a0\t\u00a0\t2\t8\t\u00a0\n\u00a0\t\u00a0\t\u00a0\t4\t1\t9\t\u00a0\t\u00a0\t5\n"
            "\u00a0\t\u00a0\t\u00a0\t\u00a0\t8\t\u00a0\t\u00a0\t7\t9\n",
            Classic),
        Reads("QuestionMarksEmpty", "53??7????6??195????98????6?8???6???34??8?3??17???2???6?6????28????419??5????8??79", Classic),
        Reads("NonBreakingSpacesBetweenRows",
            "53..7....\u00a06..195...\u00a0.98....6.\u00a08...6...3\u00a04..8.3..1\u00a07...2...6\u00a0.6....28.\u00a0...419..5\u00a0....8..79",
            Classic),
        Reads("ByteOrderMark", "\xEF\xBB\xBF" + Classic + "\r\n", Classic),
        Reads("Latin1NonBreakingSpaces", "5\xA0" "3\xA0..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", Classic),
        Reads("PencilMarks", PencilMarks, PencilMarksRead),
        Reads("OneCellALine", OneCellALine(Classic, false), Classic),
        Reads("SpreadsheetColumnEmptyLinesEmpty", Column(Classic), Classic),
        Reads("SpreadsheetColumnEndingInEmptyCells", Column(RowThreeEmpty.substr(0, 72) + "........."), RowThreeEmpty.substr(0, 72) + "........."),
        Reads("GeneratedPuzzleAndSolution", Classic + " " + ClassicSolution + "\n", Classic),
        Reads("WrittenByTheProgram",
            Classic + "\n53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n", Classic),
        Reads("TheSamePuzzleTwice", QqwingReadable + "\n" + QqwingReadable, Classic),
        Reads("AVerdictOfTheCheck", "unique " + ClassicSolution + "\n", ClassicSolution),
        Reads("ARatedGrid", "solved naked-single 51 " + ClassicSolution + "\n", ClassicSolution),
        Fails("OneCellTooManyBeforeALetter", "# from a web page\n" + Classic + "0r", PuzzleError::Kind::BadCharacter, 0, 2, 83),
        Fails("ACommaAfterTooFewCells", Classic.substr(0, 80) + ",1", PuzzleError::Kind::BadCharacter, 0, 1, 81),
        Fails("AWordAmongFields", "5,3,,,7,,,,\n6,,,1,9,5,,,\n,9,8,,,,,6,\n8,,,,6,,,,3\n4,,,8,,3,,,1\n7,,,,2,,,,6\n,6,,,,,2,8,\n,,,4,1,9,,,5\n,,,,8,,,7,nine\n",
            PuzzleError::Kind::BadCharacter, 0, 9, 11),
        Fails("ACharacterCountsOnceInABoxDrawnGrid", Replaced(BoxDrawn, "│ 6 . .", "│ 6 € ."), PuzzleError::Kind::BadCharacter, 0, 3, 5),
        Fails("ASignAmongPencilMarks", Replaced(PencilMarks, "2468", "246&"), PuzzleError::Kind::BadCharacter, 0, 2, 43),
        Fails("TwoDifferentPuzzles", Classic + "\n" + RowThreeEmpty + "\n", PuzzleError::Kind::TooManyCells, 162),
        Fails("Nothing", "", PuzzleError::Kind::TooFewCells, 0),
        Fails("OneDigit", "5", PuzzleError::Kind::TooFewCells, 1),
        Fails("EightyCells", Classic.substr(0, 80), PuzzleError::Kind::TooFewCells, 80),
        Fails("EightyTwoCells", Classic + ".", PuzzleError::Kind::TooManyCells, 82),
        Fails("EightRowsOfNine", "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n",
            PuzzleError::Kind::TooFewCells, 72),
        Fails("EightyOneEmptyLines", std::string(80, '\n'), PuzzleError::Kind::TooFewCells, 0),
        Fails("TwoPuzzles", QqwingReadable + Replaced(QqwingReadable, " 5 3 .", " 5 4 ."), PuzzleError::Kind::TooManyCells, 162),
        // A '+' or '=' among cells does not make later stars corners of a rule: they are
        // counted as the cells they are, and a puzzle far too long never overruns the board.
        Fails("StarsAfterACrossInALineOfCells", std::string(81, '1') + "+" + std::string(300, '*'),
            PuzzleError::Kind::TooManyCells, 381),
        Fails("OneStarTooManyAfterACross", "53..+*7....\n" + QqwingReadable.substr(24), PuzzleError::Kind::TooManyCells, 82),
        Reads("StarAfterACrossIsAnEmptyCell", "53+*.7...." + Classic.substr(9), Classic),
        Fails("ALetter", Classic.substr(0, 80) + "a", PuzzleError::Kind::BadCharacter, 0, 1, 81),
        Fails("ALetterInADrawnGrid", QqwingReadable.substr(0, 98) + "o" + QqwingReadable.substr(99),
            PuzzleError::Kind::BadCharacter, 0, 5, 6)),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Blank lines and comment lines are skipped; every other line is listed with its own reading,
// readable or not, and its line number.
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
    // The header line fails on its very first character.
    EXPECT_EQ(listed[0].reading.error->kind, PuzzleError::Kind::BadCharacter);
    EXPECT_EQ(listed[0].reading.error->intLine, 2);
    EXPECT_EQ(listed[0].reading.error->strFound, "P");
    EXPECT_EQ(PuzzleLine(listed[1].reading.digits), Classic);
    EXPECT_EQ(PuzzleLine(listed[2].reading.digits), RowThreeEmpty);
    EXPECT_EQ(listed[3].reading.error->intCells, 80);
    // Eighty-one zeros between blanks and a CRLF read as a puzzle with every cell empty.
    EXPECT_EQ(PuzzleLine(listed[4].reading.digits), std::string(81, '.'));
}

TEST(WritePuzzle, OneLineThenNineLinesOfNine)
{
    // Indices are row-major: index 10 is row 2, column 2, and index 80 is the last cell.
    CellDigits digits{};
    digits[0] = 5;
    digits[10] = 7;
    digits[80] = 9;
    // The 81-character line, then the same puzzle again as nine lines of nine.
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
    // Offset 82 skips the 81 characters and the newline of the single line, leaving only the nine
    // lines.
    const PuzzleReading nineLines = ReadPuzzle(text.substr(82));
    ASSERT_TRUE(nineLines);
    EXPECT_EQ(PuzzleLine(nineLines.digits), Classic);
    EXPECT_EQ(text.substr(0, 82), Classic + "\n");
}

TEST(WritePuzzle, TheWholeWrittenTextReadsBackAsTheSamePuzzle)
{
    // The round trip is tried on a puzzle, one with an empty row, a full grid and an empty board.
    for (const std::string& line : { Classic, RowThreeEmpty, ClassicSolution, std::string(81, '.') }) {
        CellDigits digits{};
        for (size_t i = 0; i < digits.size(); ++i)
            digits[i] = uint8_t(line[i] == '.' ? 0 : line[i] - '0');
        const PuzzleReading reading = ReadPuzzle(WritePuzzle(digits));
        ASSERT_TRUE(reading) << line << ": " << reading.error->Reason().Text();
        EXPECT_EQ(PuzzleLine(reading.digits), line);
        const std::vector<ListedPuzzle> listed = ListPuzzles(WritePuzzle(digits));
        ASSERT_EQ(listed.size(), 2u) << line; // the one line, then the nine
        EXPECT_EQ(listed[0].intLine, 1);
        EXPECT_EQ(listed[1].intLine, 2);
        EXPECT_EQ(listed[1].reading.digits, digits);
    }
}

// Writes digits and candidate marks as a bordered grid that must match PencilMarks exactly, then
// checks that a grid without marks reads back as its givens.
TEST(WritePencilMarkGrid, WritesTheGridOtherProgramsExchangeAndReadsBack)
{
    // The cells of the pencil-mark grid above, one group a cell: one digit is a digit.
    const std::string groups = "5 3 124 26 7 2468 1489 1249 248 6 247 247 1 9 5 3478 234 2478 12 9 8 23 34 24 13457 6 247 "
                               "8 125 1259 579 6 147 4579 2459 3 4 25 2569 8 5 3 579 259 1 7 15 1359 59 2 14 4589 459 6 "
                               "139 6 134579 357 35 7 2 8 4 23 278 237 4 1 9 36 3 5 123 1245 12345 2356 8 26 1346 7 9";
    std::istringstream cells(groups);
    CellDigits digits{};
    CellMarks marks{};
    std::string group;
    // A one-character group is a digit; a longer one sets bit d - 1 for each digit d, so "124"
    // gives 0b1011, which is 11.
    for (int position = 0; cells >> group; ++position) {
        if (group.size() == 1)
            digits[position] = uint8_t(group[0] - '0');
        else
            for (const char digit : group)
                marks[position] |= uint16_t(1 << (digit - '1'));
    }
    EXPECT_EQ(WritePencilMarkGrid(digits, marks), PencilMarks);

    // Only r1c1 holds a digit and no cell has marks.
    CellDigits empty{};
    empty[0] = 5;
    const std::string unnoted = WritePencilMarkGrid(empty, CellMarks{});
    // Skips the top border line; an empty cell without marks is written with all nine candidates.
    EXPECT_EQ(unnoted.substr(unnoted.find('\n') + 1, 24), "| 5         123456789 12");
    const PuzzleReading reading = ReadPuzzle(unnoted);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading.digits, empty);
}

// Count errors name the cell count; a bad character is quoted, or as a U+ code when it cannot be
// shown ("\a" is U+0007), and columns count characters: '€' in "│ 5 3 € │" is column 7.
TEST(PuzzleError, SaysInGermanWhatTheReaderFound)
{
    const std::pair<std::string, std::string> cases[] = {
        { Classic.substr(0, 80), "Zu wenige Felder: 80 von 81" },
        { "", "Zu wenige Felder: 0 von 81" },
        { Classic + "1", "Zu viele Felder: 82 statt 81" },
        { "# from a web page\n" + Classic + "0r", "Unbekanntes Zeichen 'r' in Zeile 2, Spalte 83" },
        { "│ 5 3 € │", "Unbekanntes Zeichen '€' in Zeile 1, Spalte 7" },
        { "53\a", "Unbekanntes Zeichen 'U+0007' in Zeile 1, Spalte 3" },
    };
    for (const auto& [text, reason] : cases) {
        const PuzzleReading reading = ReadPuzzle(text);
        ASSERT_FALSE(reading) << text;
        EXPECT_EQ(reading.error->Reason().Text(), reason);
    }
}

// Every reason text must appear as a source in the inventory file named by ZENTROW_INVENTORY, and
// its translation must hold %1, %2 and %3 exactly where the source does.
TEST(PuzzleError, EveryReasonHasItsEnglishInTheInventory)
{
    std::ifstream in(ZENTROW_INVENTORY);
    std::stringstream inventory;
    inventory << in.rdbuf();
    const std::string xml = inventory.str();
    const std::vector<std::string> texts = PuzzleTexts();
    // Exactly three reason texts are expected.
    EXPECT_EQ(texts.size(), 3u);
    for (const std::string& text : texts) {
        // Inside the runtime texts' context, with a translation that keeps the placeholders.
        const size_t context = xml.find("<name>modMain</name>");
        // Relies on the file's exact layout: a newline and twelve blanks between the source and
        // its translation.
        const std::string source = "<source>" + text + "</source>\n            <translation>";
        const size_t at = xml.find(source, context);
        ASSERT_NE(at, std::string::npos) << text;
        const size_t begin = at + source.size();
        // Takes the translation's text up to its closing tag.
        const std::string translation = xml.substr(begin, xml.find("</translation>", begin) - begin);
        for (const char* placeholder : { "%1", "%2", "%3" })
            EXPECT_EQ(translation.find(placeholder) == std::string::npos, text.find(placeholder) == std::string::npos) << text;
    }
}

namespace {
// A text is either turned into a list of puzzles or refused with a reason.
struct OfferCase {
    const char* name;
    std::string text;
    // Empty means the text must be refused, and only then is the reason compared.
    std::vector<std::string> puzzles; // as lines; none: the text is refused
    std::string reason;
};
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }
class OfferedPuzzlesTest : public testing::TestWithParam<OfferCase> {};
}

TEST_P(OfferedPuzzlesTest, OffersEachPuzzleOnceOrSaysWhy)
{
    const OfferCase& c = GetParam();
    const PuzzleOffer offer = OfferedPuzzles(c.text);
    std::vector<std::string> lines;
    // Puzzles are compared as lines, in the order they were offered.
    for (const CellDigits& digits : offer.colPuzzles)
        lines.push_back(PuzzleLine(digits));
    EXPECT_EQ(lines, c.puzzles);
    if (c.puzzles.empty()) {
        EXPECT_EQ(offer.error.Reason().Text(), c.reason);
    }
}

// A puzzle is offered once even when it comes twice or in two forms; header, label, title and
// summary lines do not stop the reading. A text with no puzzle gives the reason for the first
// thing that fails.
INSTANTIATE_TEST_SUITE_P(Texts, OfferedPuzzlesTest,
    testing::Values(OfferCase{ "OnePuzzle", BoxDrawn, { Classic }, "" },
        OfferCase{ "OnePuzzleInTwoForms", Classic + "\n" + QqwingReadable, { Classic }, "" },
        OfferCase{ "AQqwingCsvFile",
            "Puzzle,Solution,\n" + Classic + "," + ClassicSolution + ",\n" + RowThreeEmpty + ",,\n" + Classic + "," + ClassicSolution + ",\n",
            { Classic, RowThreeEmpty }, "" },
        OfferCase{ "LabelledGrids", "Puzzle 1:\n" + QqwingReadable + "\nPuzzle 2:\n" + Spreadsheet, { Classic, RowThreeEmpty }, "" },
        OfferCase{ "TitledGrids", "Sudoku 2024\n" + QqwingReadable + "Sudoku 2025\n" + Spreadsheet, { Classic, RowThreeEmpty }, "" },
        OfferCase{ "TheBenchsGeneratedPuzzles",
            Classic + " " + ClassicSolution + "\n" + RowThreeEmpty + " " + ClassicSolution + "\ngenerated 2, median 412 us, p99 530 us, max 530 us\n",
            { Classic, RowThreeEmpty }, "" },
        OfferCase{ "ALetter", "Dear player,\nno puzzle here.\n", {}, "Unbekanntes Zeichen 'D' in Zeile 1, Spalte 1" },
        OfferCase{ "TooFewCells", Classic.substr(0, 80), {}, "Zu wenige Felder: 80 von 81" }),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

namespace {
// A candidate full grid, the puzzle it should solve, and whether it must be accepted.
struct SolutionCase {
    const char* name;
    std::string solution;
    std::string puzzle;
    bool valid;
};

// The same with the digits 1 and 2 swapped: a full grid without a repeat, but not the
// one that keeps Classic's givens (it has a 1 in row 2, column 4).
const std::string OnesAndTwosSwapped = "534678921671295348298341567859762413416853792723914856962537184187429635345186279";

void PrintTo(const SolutionCase& c, std::ostream* out) { *out << c.name; }

class ValidSolutionTest : public testing::TestWithParam<SolutionCase> {};
}

TEST_P(ValidSolutionTest, IsAFullGridWithoutARepeatThatKeepsEveryGiven)
{
    // Both strings are parsed and the results dereferenced, so every case must hold strings that
    // parse.
    EXPECT_EQ(IsValidSolutionOf(*ParsePuzzle(GetParam().solution), *ParsePuzzle(GetParam().puzzle)), GetParam().valid);
}

// "ARepeatInAColumn" swaps the first two digits of row 1, so column 1 holds a 3 in rows 1 and 9;
// its empty puzzle shows that the repeat alone rejects it.
INSTANTIATE_TEST_SUITE_P(Grids, ValidSolutionTest,
    testing::Values(SolutionCase{ "TheSolution", ClassicSolution, Classic, true },
        SolutionCase{ "AGridThatChangesAGiven", OnesAndTwosSwapped, Classic, false },
        SolutionCase{ "AnyFullGridOfAnEmptyPuzzle", OnesAndTwosSwapped, std::string(81, '.'), true },
        SolutionCase{ "AnEmptyCell", ClassicSolution.substr(0, 80) + ".", Classic, false },
        SolutionCase{ "ARepeatInAColumn", "354678912" + ClassicSolution.substr(9), std::string(81, '.'), false }),
    [](const testing::TestParamInfo<SolutionCase>& info) { return std::string(info.param.name); });

// Collects the first word after each .B or .BR request in the manual page, then tries every byte
// from 1 to 255 in place of each '.' of Classic: each byte that reads back as Classic must be one
// of those bold words.
TEST(ReadPuzzle, TheManualPageNamesEveryEmptyCellMark)
{
    // Every character that the reader takes for an empty cell (in place of each empty
    // cell of a line of 81) stands in sudoku-bench(1) as a word of its own in bold.
    std::ifstream page(ZENTROW_BENCH_MANUAL);
    ASSERT_TRUE(page);
    std::set<std::string> bold;
    for (std::string line; std::getline(page, line);) {
        std::istringstream words(line);
        std::string macro, word;
        // Only the first word after the request is taken, so each mark must start its own bold
        // line.
        if (words >> macro >> word && (macro == ".B" || macro == ".BR"))
            bold.insert(word);
    }
    int marks = 0;
    for (int c = 1; c < 256; ++c) {
        std::string line = Classic;
        std::replace(line.begin(), line.end(), '.', char(c));
        const PuzzleReading reading = ReadPuzzle(line);
        // A byte that fails to read, or reads as something other than Classic (e.g. a digit), is
        // not an empty-cell mark.
        if (!reading || PuzzleLine(reading.digits) != Classic)
            continue;
        ++marks;
        // '-' and '.' are compared in the troff spelling the page uses for them, "\-" and ".\&";
        // every other byte as it is.
        const std::string troff = c == '-' ? "\\-" : c == '.' ? ".\\&" : std::string(1, char(c));
        EXPECT_TRUE(bold.contains(troff)) << "'" << char(c) << "' is missing";
    }
    // At least two marks must be found, '.' included, so the loop cannot pass on none.
    EXPECT_GE(marks, 2);
}
