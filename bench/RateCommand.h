#pragma once
// sudoku-bench rate FILE [--steps]: rates every puzzle of a file with the logical
// ladder, one line per puzzle ("solved|stuck <hardest technique> <steps> <grid>"),
// with --steps every counted step before it, and a summary of the techniques, the steps
// of all puzzles together and the times.
#include <string>
#include <vector>

// The arguments after "rate"; returns the process's exit code.
int RunRate(const std::vector<std::string>& args);
