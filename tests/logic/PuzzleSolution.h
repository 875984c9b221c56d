#pragma once
// The solution of a puzzle line, as 81 digits: found by the program's solver, and only
// taken when a check of its own (every cell a digit, no digit twice in a row, column or
// square, every given kept) shows it is one. The test puzzles have one solution each.
#include "CoreDoubles.h"
#include "HeadlessHost.h"
#include "PuzzleText.h"
#include "clsSolver.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

inline std::string SolutionOf(const std::string& puzzle)
{
    ScriptedMessages messages;
    HeadlessHost host;
    clsSolver solver(host, messages);
    const auto solved = solver.CalculateToEnd(false, 0, true, std::make_shared<clsShadow>(*ParsePuzzle(puzzle)));
    const std::string line = solved ? PuzzleLine(*solved) : std::string();
    EXPECT_EQ(line.size(), 81u) << puzzle;
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_TRUE(line[i] >= '1' && line[i] <= '9') << puzzle;
        EXPECT_TRUE(puzzle[i] < '1' || puzzle[i] > '9' || puzzle[i] == line[i]) << puzzle;
        for (size_t j = i + 1; j < line.size(); ++j) {
            const bool sameRow = i / 9 == j / 9, sameColumn = i % 9 == j % 9;
            const bool sameSquare = i / 27 == j / 27 && i % 9 / 3 == j % 9 / 3;
            EXPECT_FALSE((sameRow || sameColumn || sameSquare) && line[i] == line[j]) << puzzle;
        }
    }
    return line;
}
