#pragma once
// The bench's puzzle files, read with the program's own puzzle reader: every puzzle of a
// file in turn with its line number; a line that is no puzzle is told on standard output
// as "invalid line N: why".
#include "CellDigits.h"
#include "PuzzleText.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The whole file, or nothing and a message on standard error saying why not.
std::optional<std::string> ReadWholeFile(const std::string& path);

// False, with a message on standard error, when the file cannot be read (a folder, a
// missing file, a read that fails part way).
bool ForEachPuzzleLine(const std::string& path, const std::function<void(int, const CellDigits&)>& take);

// The puzzles and the lines that are none, as ListPuzzles lists them; nothing (with the
// message) when the file cannot be read.
std::optional<std::vector<ListedPuzzle>> ListPuzzleFile(const std::string& path);
// "invalid line N: why" on standard output for a line that is no puzzle.
void TellInvalidLine(const ListedPuzzle& listed);
