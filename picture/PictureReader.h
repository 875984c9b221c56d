#pragma once
// Reads a Sudoku puzzle from a picture (PNG, JPEG and the other formats OpenCV decodes:
// a screenshot, a scan, a phone photo): finds the grid, straightens it, and reads each
// of the 81 cells as empty or a digit, with the reader's confidence in it. A pure
// function of the picture's bytes.
#include "CellDigits.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Why a picture gave no puzzle.
struct PictureError {
    enum class Kind { NotAnImage, NoGrid };
    Kind kind = Kind::NotAnImage;

    // One word for tools and logs: "not-an-image", "no-grid".
    std::string Code() const;
    // What the player is told, in German ("Kein Sudoku-Gitter im Bild gefunden").
    std::string Reason() const;
};

// The cells read, 0 for an empty one, and per cell how sure the reader is, 0 to 1
// (a cell read as empty has confidence 1), or the error.
struct PictureReading {
    CellDigits digits{};
    std::array<float, 81> colConfidence{};
    std::optional<PictureError> error;

    explicit operator bool() const { return !error; }
};

PictureReading ReadPicture(std::span<const uint8_t> bytes);
