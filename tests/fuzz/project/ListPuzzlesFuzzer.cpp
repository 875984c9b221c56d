// Any text read as a file of puzzles: every listed puzzle names a line of the text, in
// order, and every puzzle read is a board of digits 0 to 9.
#include "PuzzleText.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    int previous = 0;
    for (const ListedPuzzle& listed : ListPuzzles(text)) {
        if (listed.intLine <= previous || listed.intLine > lines)
            std::abort();
        previous = listed.intLine;
        if (listed.reading && std::any_of(listed.reading.digits.begin(), listed.reading.digits.end(), [](uint8_t d) { return d > 9; }))
            std::abort();
    }
    return 0;
}
