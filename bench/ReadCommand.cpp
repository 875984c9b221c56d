/*
 * Reads the puzzle out of each named picture and prints one line per picture, then a summary. Only
 * ReadPicture is timed, not the loading of the file, so the median and maximum cover only files
 * that loaded. The unreadable count includes both files that could not be loaded and pictures the
 * reader rejected.
 */
#include "ReadCommand.h"

#include "PictureReader.h"
#include "PuzzleFile.h"
#include "PuzzleText.h"
#include "TimingSummary.h"

#include <chrono>
#include <cstdio>
#include <iostream>

int ReadPictures(const std::vector<std::string>& paths)
{
    if (paths.empty()) {
        std::cerr << "usage: sudoku-bench read IMAGE...\n";
        return 2;
    }
    TimingSummary timing;
    int unreadable = 0;
    for (const std::string& path : paths) {
        const auto bytes = ReadWholeFile(path);
        if (!bytes) {
            ++unreadable;
            std::cout << "unreadable cannot-read " << path << "\n";
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const PictureReading reading = ReadPicture({ reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size() });
        timing.Add(std::chrono::steady_clock::now() - start);
        if (reading) {
            std::cout << PuzzleLine(reading.digits) << ' ' << path << "\n";
        } else {
            ++unreadable;
            std::cout << "unreadable " << reading.error->Code() << ' ' << path << "\n";
        }
    }
    char summary[128];
    // The read count is every path minus the unreadable ones: 5 paths with 1 file that cannot be
    // loaded and 1 rejected picture give "read 3, unreadable 2".
    std::snprintf(summary, sizeof summary, "read %zu, unreadable %d, median %.0f ms, max %.0f ms",
        paths.size() - size_t(unreadable), unreadable, timing.MedianMillis(), timing.MaxMillis());
    std::cout << summary << "\n";
    return 0;
}
