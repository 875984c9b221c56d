#pragma once
// The shared puzzle sets: one puzzle per line, 81 characters.
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> ReadPuzzles(const std::string& fileName, size_t limit = SIZE_MAX)
{
    std::ifstream in(std::string(ZENTROW_PUZZLE_DIR) + "/" + fileName);
    std::vector<std::string> puzzles;
    for (std::string line; puzzles.size() < limit && std::getline(in, line);)
        if (line.size() >= 81)
            puzzles.push_back(line.substr(0, 81));
    return puzzles;
}

// A set's file name as a test's name: its letters and digits.
inline std::string TestNameOf(const std::string& fileName)
{
    std::string name;
    for (const char c : fileName)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}
