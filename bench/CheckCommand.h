#pragma once
// sudoku-bench check FILE: the check of every puzzle of a file (one a line), one line
// of verdict per puzzle, then a summary with the time each check took.
#include <string>

// Returns the process's exit code: 0, or 2 when the file cannot be read.
int CheckFile(const std::string& path);
