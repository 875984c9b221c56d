#pragma once
// sudoku-bench read IMAGE...: reads the puzzle of each picture, one line a picture (the
// 81 cells with '.' for an empty one, then the file; or "unreadable REASON FILE"), then
// a summary with the time each picture took.
#include <string>
#include <vector>

// Returns the process's exit code: 0, or 2 when no picture is named.
int ReadPictures(const std::vector<std::string>& paths);
