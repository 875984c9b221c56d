// The pencil marks' stored text: written and read back alike, and damaged text refused.
#include "CellMarks.h"
#include "DigitMasks.h"

#include <gtest/gtest.h>

// Marks that go through MarksText and come back through MarksOfText must be the same, for a mixed
// set and for a grid with no marks.
TEST(CellMarksTest, TextReadsBackAsTheSameMarks)
{
    CellMarks marks{};
    marks[0] = DigitBit(1) | DigitBit(9);
    marks[40] = AllDigits;
    marks[80] = DigitBit(5);
    const std::string text = MarksText(marks);
    // Cell 0 holds 1 and 9 and is written as "19"; cells 1 and 2 have no marks, so their fields
    // are empty between commas.
    EXPECT_EQ(text.substr(0, 4), "19,,");
    EXPECT_EQ(text.substr(text.size() - 2), ",5");
    EXPECT_EQ(MarksOfText(text), marks);
    EXPECT_EQ(MarksOfText(MarksText(CellMarks{})), CellMarks{});
}

TEST(CellMarksTest, DamagedTextIsNoMarks)
{
    // The text of 81 empty fields is 80 commas; each damaged case has the wrong field count or a
    // character in a field that is not a digit from 1 to 9.
    const std::string empty(80, ',');
    for (const std::string& damaged : { std::string(), std::string(79, ','), std::string(81, ','), "0" + empty,
             "x" + empty, empty + "12a", "1 2" + empty })
        EXPECT_FALSE(MarksOfText(damaged).has_value()) << damaged;
}
