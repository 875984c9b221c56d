/*
 * Reads a bench file whole, lists its puzzles with ListPuzzles, and hands each one with its line
 * number to a callback, telling the lines that are no puzzle. ReadWholeFile is the only place that
 * opens the file, and it reports each failure on standard error before returning nothing.
 */
#include "PuzzleFile.h"

#include "PuzzleText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    const auto refuse = [&](const std::string& why) {
        std::cerr << "sudoku-bench: cannot read " << path << ": " << why << "\n";
        return std::nullopt;
    };
    std::error_code error;
    // A folder gets its own message and is never opened.
    if (std::filesystem::is_directory(path, error)) {
        std::cerr << "sudoku-bench: " << path << " is a folder, not a file\n";
        return std::nullopt;
    }
    // The deleter closes the file on every return path, including both refusals.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return refuse(std::strerror(errno));
    std::string text;
    char buffer[1 << 16];
    // Reads in 64 KiB chunks until fread returns 0; ferror then tells a failed read from the end
    // of the file.
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, file.get()))
        text.append(buffer, read);
    if (std::ferror(file.get()))
        return refuse(std::strerror(errno));
    return text;
}

std::optional<std::vector<ListedPuzzle>> ListPuzzleFile(const std::string& path)
{
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text)
        return std::nullopt;
    return ListPuzzles(*text);
}

void TellInvalidLine(const ListedPuzzle& listed)
{
    // Called only for a listing whose reading failed, so error is set.
    std::cout << "invalid line " << listed.intLine << ": " << listed.reading.error->Reason().Text() << "\n";
}

bool ForEachPuzzleLine(const std::string& path, const std::function<void(int, const CellDigits&)>& take)
{
    const std::optional<std::vector<ListedPuzzle>> puzzles = ListPuzzleFile(path);
    if (!puzzles)
        return false;
    for (const ListedPuzzle& listed : *puzzles) {
        if (listed.reading)
            take(listed.intLine, listed.reading.digits);
        else
            TellInvalidLine(listed);
    }
    return true;
}
