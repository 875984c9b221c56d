#pragma once
// The solution of a puzzle line by the program's own solver, as 81 digits.
#include "CoreDoubles.h"
#include "HeadlessHost.h"
#include "PuzzleText.h"
#include "clsSolver.h"

#include <memory>
#include <string>

inline std::string SolutionOf(const std::string& puzzle)
{
    ScriptedMessages messages;
    HeadlessHost host;
    clsSolver solver(host, messages);
    const auto solved = solver.CalculateToEnd(false, 0, true, std::make_shared<clsShadow>(*ParsePuzzle(puzzle)));
    return PuzzleLine(*solved);
}
