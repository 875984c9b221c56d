#pragma once
// What the guess ordering needs to know of a grid's cells: a key per cell, its
// candidate count when it is empty and has candidates and 15 otherwise, and the total
// length of all lists. The survey (the tied cells with the smallest key, first nine in
// reading order) is then found eight keys at a time. Built without branches on the
// cells' contents, which follow no pattern that a processor could predict.
#include "clsField.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

// What GetFirstAvailable looks at: the empty cells with the fewest candidates.
struct GuessSurvey {
    int32_t lngPossibilityCount = 0; // the total length of all 81 lists
    int tiedCount = 0;               // empty cells with the fewest candidates, at most 9
    std::array<uint8_t, 9> tied{};   // their flat positions, in reading order
};

class GuessKeys {
public:
    // Takes in one cell of a grid; every cell is taken in once.
    void Look(int cell, const clsField& field)
    {
        const int count = field.Possibilities.Count();
        lngTotal += count;
        SetKey(cell, field, count);
    }

    // The list of an empty cell has lost one entry since it was taken in.
    void Shrunk(int cell, const clsField& field)
    {
        lngTotal -= 1;
        SetKey(cell, field, field.Possibilities.Count());
    }

    GuessSurvey Survey() const
    {
        GuessSurvey survey;
        survey.lngPossibilityCount = lngTotal;
        if (fewest == NoGuess)
            return survey;
        constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
        const uint64_t pattern = 0x0101010101010101ull * uint64_t(fewest);
        for (int word = 0; word < int(keys.size()) / 8 && survey.tiedCount < 9; ++word) {
            uint64_t eight;
            std::memcpy(&eight, &keys[8 * word], 8);
            eight ^= pattern;
            // The top bit of each byte that is zero, that is of each key equal to fewest.
            uint64_t equal = ~(((eight & low7) + low7) | eight | low7);
            for (; equal != 0 && survey.tiedCount < 9; equal &= equal - 1)
                survey.tied[survey.tiedCount++] = uint8_t(8 * word + std::countr_zero(equal) / 8);
        }
        return survey;
    }

private:
    static constexpr int NoGuess = 15;

    void SetKey(int cell, const clsField& field, int count)
    {
        const int noGuess = -int((field.FieldValue != 0) | (count == 0)) & NoGuess;
        const int key = count | noGuess;
        keys[cell] = uint8_t(key);
        fewest = std::min(fewest, key);
    }

    std::array<uint8_t, 88> keys = [] {
        std::array<uint8_t, 88> padded{};
        padded.fill(NoGuess);
        return padded;
    }();
    int32_t lngTotal = 0;
    int fewest = NoGuess;
};
