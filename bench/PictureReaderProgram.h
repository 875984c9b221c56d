#pragma once
// sudoku-bench read IMAGE...: hands the process over to sudoku-bench-read (ReadMain.cpp),
// found beside the running program (the build) or in its libexec folder (the package).
#include <string>
#include <vector>

// Returns only when the reader cannot be started, with the exit code 2 and a message.
int RunPictureReader(const std::vector<std::string>& args);
