// Any text read as a puzzle: the reader never reads or writes outside its memory, a
// refusal says why, and what it reads is a board of digits 0 to 9 that reads back the
// same once written, the whole written text as well as each of its two forms.
#include "PuzzleText.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PuzzleReading reading = ReadPuzzle(std::string(reinterpret_cast<const char*>(data), size));
    if (!reading) {
        if (reading.error->Reason().Text().empty())
            std::abort();
        return 0;
    }
    for (const uint8_t digit : reading.digits)
        if (digit > 9)
            std::abort();
    const std::string written = WritePuzzle(reading.digits);
    const PuzzleReading oneLine = ReadPuzzle(written.substr(0, 82));
    const PuzzleReading nineLines = ReadPuzzle(written.substr(82));
    const PuzzleReading whole = ReadPuzzle(written);
    if (!oneLine || !nineLines || !whole || oneLine.digits != reading.digits || nineLines.digits != reading.digits
        || whole.digits != reading.digits)
        std::abort();
    return 0;
}
