/*
 * Checks the grid model clsShadow and its cells clsField: a new grid is empty, and Rows/Fields,
 * Cell and At reach the same cells. Candidate lists keep their digits ascending, and the grid
 * counts filled cells and list entries. It also covers the question asked when few digits are
 * given, reading values from a board, and the text dump of the grid. ScriptedMessages answers from
 * its list and records each message shown, and FakeBoard supplies a text and a tag per index.
 */
#include "CoreDoubles.h"
#include "clsShadow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {
// Fills the first count cells in reading order with digits cycling from 1 to 9; for count 10,
// indexes 0 to 8 get 1 to 9 and index 9, which is row 2 column 1, gets 1 again.
void Fill(clsShadow& grid, int count)
{
    for (int i = 0; i < count; ++i)
        grid.At(i).FieldValue = int16_t(i % 9 + 1);
}
}

TEST(GridModel, ANewGridIsEmpty)
{
    clsShadow grid;
    EXPECT_EQ(grid.SetCount(), 0);
    EXPECT_EQ(grid.PossibilityCount(), 0);
    EXPECT_EQ(grid.myProposalRow, 0);
    EXPECT_EQ(grid.myProposalCol, 0);
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            const clsField* field = grid.Rows(row).Fields(col);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->FieldValue, 0);
            EXPECT_EQ(field->Possibilities.Count(), 0);
            EXPECT_FALSE(field->WasPreset);
        }
}

TEST(GridModel, IndexesOutsideTheGridAreErrors)
{
    clsShadow grid;
    // Column 0 gives a null pointer rather than an exception, so a caller indexing a row has to
    // check for null as well as catch out_of_range.
    EXPECT_EQ(grid.Rows(5).Fields(0), nullptr);
    EXPECT_THROW(grid.Rows(0), std::out_of_range);
    EXPECT_THROW(grid.Rows(10), std::out_of_range);
    EXPECT_THROW(grid.Rows(5).Fields(10), std::out_of_range);
    EXPECT_THROW(grid.Rows(5).Fields(-1), std::out_of_range);
    const clsShadow& constant = grid;
    // Through a const grid, Rows and Fields lead to the same cell object that Cell returns.
    EXPECT_EQ(constant.Rows(9).Fields(9), &constant.Cell(9, 9));
}

// A const grid hands out const cells only, also through a copy of one of its rows.
static_assert(std::is_same_v<decltype(std::declval<const clsShadow&>().Rows(1).Fields(1)), const clsField*>);
static_assert(std::is_same_v<decltype(std::declval<clsShadow&>().Rows(1).Fields(1)), clsField*>);

TEST(GridModel, RowsAndFieldsAddressTheSameCells)
{
    clsShadow grid;
    grid.Rows(4).Fields(7)->FieldValue = 3;
    EXPECT_EQ(grid.Cell(4, 7).FieldValue, 3);
    // At takes the zero-based reading-order index 9 * (row - 1) + (col - 1); cell (4, 7) is 9 * 3
    // + 6 = 33.
    EXPECT_EQ(grid.At(9 * 3 + 6).FieldValue, 3);
}

TEST(GridModel, CandidateListsAreAscendingDigits)
{
    clsField field;
    EXPECT_EQ(field.PossibilitiesAsString(), "");
    field.Possibilities.Add(1);
    field.Possibilities.Add(3);
    field.Possibilities.Add(9);
    EXPECT_EQ(field.PossibilitiesAsString(), "139");
    // Item counts from 1, so in the list 1, 3, 9 Item(2) is 3, and Item(4) is past the three
    // entries.
    EXPECT_EQ(field.Possibilities.Item(2), 3);
    // Once 9 is in the list, adding 2 is refused with invalid_argument, and 10 is refused as well.
    EXPECT_THROW(field.Possibilities.Add(2), std::invalid_argument);
    EXPECT_THROW(field.Possibilities.Add(10), std::invalid_argument);
    EXPECT_THROW(field.Possibilities.Item(4), std::out_of_range);
    field.Possibilities.Remove(1);
    EXPECT_EQ(field.PossibilitiesAsString(), "39");
}

TEST(GridModel, CountsFilledCellsAndEveryList)
{
    clsShadow grid;
    grid.Cell(1, 1).FieldValue = 5;
    grid.Cell(2, 2).FieldValue = -3; // not greater than 0
    grid.Cell(3, 3).FieldValue = 12;
    // Only values greater than 0 count, with no upper bound: 5 and 12 give 2, and -3 is left out.
    EXPECT_EQ(grid.SetCount(), 2);

    grid.Cell(4, 4).Possibilities.Add(2);
    grid.Cell(4, 4).Possibilities.Add(6);
    grid.Cell(1, 1).Possibilities.Add(5); // an old list of a filled cell counts too
    // PossibilityCount sums the list lengths of all cells, filled or not: 2 + 1 = 3.
    EXPECT_EQ(grid.PossibilityCount(), 3);
}

TEST(GridModel, FewDigitsAskBeforeGoingOn)
{
    const std::string prompt = "Achtung! Sie haben sehr wenig Zahlen eingegeben!\r\n"
                               "Dies bedeutet, dass die Berechnung extrem viele Möglichkeiten prüfen muss und daher sehr "
                               "lange dauern kann (Minuten bis Stunden!!).\r\n"
                               "Die Programmierung muss bei so wenigen Zahlen Annahmen treffen und dann alles durchrechnen, "
                               "ob die Annahmen stimmen. Beenden Sie allenfalls einfach das Programm, falls es Ihnen zu "
                               "lange geht oder brechen Sie jetzt ab.";
    struct Case {
        int digits;
        int answer;
        bool asked;
        bool goOn;
    };
    // Seven digits or fewer ask the question and eight do not; zero digits also ask. The return
    // value says whether to go on: Ok goes on and Cancel stops.
    for (const Case c : { Case{ 7, MsgBox::Cancel, true, false }, Case{ 7, MsgBox::Ok, true, true },
             Case{ 0, MsgBox::Cancel, true, false }, Case{ 8, MsgBox::Cancel, false, true } }) {
        clsShadow grid;
        Fill(grid, c.digits);
        ScriptedMessages messages;
        messages.answers = { c.answer };
        EXPECT_EQ(grid.CountPresetNumbers(messages), c.goOn) << c.digits << " digits";
        ASSERT_EQ(messages.shown.size(), c.asked ? 1u : 0u) << c.digits << " digits";
        if (c.asked) {
            EXPECT_EQ(messages.shown[0].prompt, prompt);
            EXPECT_EQ(messages.shown[0].buttons, 49);
            EXPECT_EQ(messages.shown[0].title, "SEHR LANGE BERECHNUNG!");
        }
    }
}

// Board texts are indexed 10 * row + col, so 11 is (1, 1) and 99 is (9, 9). A text that does not
// fit a 16-bit whole number, such as "99999", gives 0 but still marks the cell preset, while 12 is
// kept as it is.
TEST(GridModel, LoadFormValuesReadsTextsAndSkipsCandidateCells)
{
    FakeBoard board;
    board.texts[11] = "5";
    board.texts[12] = "12";
    board.texts[13] = "99999";
    board.texts[21] = "257";
    // Cell 21 is tagged "POS", so its text is not read: it stays 0 and is not preset, just like
    // cell 55, which has no text at all.
    board.tags[21] = "POS";
    board.texts[99] = " 3 ";
    clsShadow grid;
    grid.LoadFormValues(board);

    struct Expected {
        int row, col;
        int16_t value;
        bool preset;
    };
    for (const Expected e : { Expected{ 1, 1, 5, true }, Expected{ 1, 2, 12, true }, Expected{ 1, 3, 0, true },
             Expected{ 2, 1, 0, false }, Expected{ 9, 9, 3, true }, Expected{ 5, 5, 0, false } }) {
        EXPECT_EQ(grid.Cell(e.row, e.col).FieldValue, e.value) << e.row << e.col;
        EXPECT_EQ(grid.Cell(e.row, e.col).WasPreset, e.preset) << e.row << e.col;
    }
}

TEST(GridModel, TheDumpOfAnEmptyGridHasElevenLines)
{
    // Each row line is nine values joined by " | ", with an empty column between boxes. A rule of
    // 45 dashes follows rows 3 and 6, and every line, the last one included, ends with CRLF.
    const std::string zeros = "0 | 0 | 0 |  | 0 | 0 | 0 |  | 0 | 0 | 0\r\n";
    const std::string rule = std::string(45, '-') + "\r\n";
    EXPECT_EQ(clsShadow().VisualizeText(), zeros + zeros + zeros + rule + zeros + zeros + zeros + rule + zeros + zeros + zeros);
}

TEST(GridModel, VisualizeWritesTheDumpForTheViewer)
{
    clsShadow grid;
    for (int col = 1; col <= 9; ++col)
        grid.Cell(1, col).FieldValue = int16_t(col);
    std::string seen;
    // Visualize writes the dump to a file and passes its path to the callback; the callback reads
    // the file in binary mode so that the CRLF endings arrive unchanged.
    grid.Visualize([&seen](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        seen = content.str();
    });
    const std::string firstLine = seen.substr(0, seen.find("\r\n"));
    EXPECT_EQ(firstLine, "1 | 2 | 3 |  | 4 | 5 | 6 |  | 7 | 8 | 9");
    // Nine one-digit values, eight three-character separators and two box gaps of three characters
    // make 9 + 24 + 6 = 39.
    EXPECT_EQ(firstLine.size(), 39u);
    EXPECT_EQ(seen, grid.VisualizeText());
}
