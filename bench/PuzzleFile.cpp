#include "PuzzleFile.h"

#include "PuzzleText.h"

#include <fstream>
#include <iostream>
#include <sstream>

bool ForEachPuzzleLine(const std::string& path, const std::function<void(int, const CellDigits&)>& take)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "sudoku-bench: cannot read " << path << "\n";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    for (const ListedPuzzle& listed : ListPuzzles(text.str())) {
        if (listed.reading)
            take(listed.intLine, listed.reading.digits);
        else
            std::cout << "invalid line " << listed.intLine << ": " << listed.reading.error->Reason().Text() << "\n";
    }
    return true;
}
