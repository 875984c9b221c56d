#include "PuzzleFiles.h"
#include "PuzzleText.h"
#include "SolutionCounter.h"

#include <gtest/gtest.h>

TEST(SolutionCounter, CountsUpToTheLimit)
{
    const std::string solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    EXPECT_EQ(CountSolutions(*ParsePuzzle(solved), 2), 1);
    EXPECT_EQ(CountSolutions(clsShadow(), 2), 2);
    EXPECT_EQ(CountSolutions(clsShadow(), 5), 5);

    // Four cells a b / b a in two rows of one band and two columns of different stacks:
    // emptied, the two digits can be swapped, so the rest has exactly two solutions.
    std::string twoWays;
    for (int r1 = 0; r1 < 9 && twoWays.empty(); ++r1)
        for (int r2 = r1 + 1; r2 < r1 / 3 * 3 + 3 && twoWays.empty(); ++r2)
            for (int c1 = 0; c1 < 9 && twoWays.empty(); ++c1)
                for (int c2 = (c1 / 3 + 1) * 3; c2 < 9 && twoWays.empty(); ++c2)
                    if (solved[9 * r1 + c1] == solved[9 * r2 + c2] && solved[9 * r1 + c2] == solved[9 * r2 + c1]) {
                        twoWays = solved;
                        for (int cell : { 9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2 })
                            twoWays[cell] = '.';
                    }
    ASSERT_FALSE(twoWays.empty());
    EXPECT_EQ(CountSolutions(*ParsePuzzle(twoWays), 3), 2);

    std::string broken = solved;
    broken[1] = '5'; // a second 5 in row 1
    EXPECT_EQ(CountSolutions(*ParsePuzzle(broken), 2), 0);

    for (const std::string& line : ReadPuzzles("forum-hardest-1106.txt", 20))
        EXPECT_EQ(CountSolutions(*ParsePuzzle(line), 2), 1) << line;
}

TEST(SolutionCounter, FindsNoSolutionWhereThereIsNone)
{
    for (const char* set : { "no-solution.txt", "repeated-digit.txt" })
        for (const std::string& line : ReadPuzzles(set))
            EXPECT_EQ(CountSolutions(*ParsePuzzle(line), 2), 0) << line;
}
