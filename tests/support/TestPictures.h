#pragma once
// The checked-in test pictures (tests/data/pictures, drawn by scripts/make-test-pictures):
// each with its kind (clean, scan, photo) and its true 81 cells, '.' for an empty one.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

struct TestPicture {
    std::string strFile; // the name inside the pictures folder
    std::string strKind;
    std::string strCells;
};

inline void PrintTo(const TestPicture& picture, std::ostream* out) { *out << picture.strFile; }

inline std::string TestPicturePath(const std::string& file)
{
    return std::string(ZENTROW_PUZZLE_DIR) + "/pictures/" + file;
}

inline std::vector<TestPicture> ReadTestPictures()
{
    std::ifstream in(TestPicturePath("manifest.txt"));
    std::vector<TestPicture> pictures;
    for (TestPicture picture; in >> picture.strFile >> picture.strKind >> picture.strCells;)
        pictures.push_back(picture);
    return pictures;
}

inline std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}
