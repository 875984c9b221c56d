/*
 * Checks the two readings of a number at the start of a text. Leading whitespace is skipped and
 * spaces inside the number are ignored, so "1 2" is 12 and "- 3" is -3. Reading stops at the first
 * other character, so "1e5" is 1 and "7+1" is 7. The whole reading rounds halves to even, giving
 * 2, 4 and -2 for 2.5, 3.5 and -2.5. It gives 0 outside -32768 to 32767, even for a text of 100000
 * nines.
 */
#include "NumericReading.h"

#include <gtest/gtest.h>

#include <string>

struct ReadingCase {
    std::string text;
    double reading;
    int16_t whole;
};

class NumericReadingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(NumericReadingTest, ReadsTheNumberAtTheStart)
{
    const ReadingCase& c = GetParam();
    EXPECT_DOUBLE_EQ(NumericReading(c.text), c.reading) << '"' << c.text << '"';
    EXPECT_EQ(WholeNumberReading(c.text), c.whole) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, NumericReadingTest,
    testing::Values(ReadingCase{ "", 0, 0 }, ReadingCase{ "5", 5, 5 }, ReadingCase{ "  5 ", 5, 5 },
        ReadingCase{ "1 2", 12, 12 }, ReadingCase{ "5abc", 5, 5 }, ReadingCase{ "abc5", 0, 0 },
        ReadingCase{ "+7", 7, 7 }, ReadingCase{ "- 3", -3, -3 }, ReadingCase{ "-", 0, 0 },
        ReadingCase{ ".", 0, 0 }, ReadingCase{ "0", 0, 0 }, ReadingCase{ "0.4", 0.4, 0 },
        ReadingCase{ "2.5", 2.5, 2 }, ReadingCase{ "3.5", 3.5, 4 }, ReadingCase{ "-2.5", -2.5, -2 },
        ReadingCase{ "1.2.3", 1.2, 1 }, ReadingCase{ "7+1", 7, 7 }, ReadingCase{ "1e5", 1, 1 },
        ReadingCase{ "32767", 32767, 32767 }, ReadingCase{ "-32768", -32768, -32768 },
        ReadingCase{ "32768", 32768, 0 }, ReadingCase{ "99999", 99999, 0 },
        ReadingCase{ "\t4\r\n", 4, 4 }));

TEST(NumericReading, AHugeNumberNeitherFailsNorFits)
{
    const std::string huge(100000, '9');
    EXPECT_GT(NumericReading(huge), 1e300);
    EXPECT_EQ(WholeNumberReading(huge), 0);
}
