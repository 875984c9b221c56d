#pragma once
// Every colour that the board gives a cell, and what it means.
#include <QColor>

namespace BoardColors {
// Backgrounds.
inline const QColor Normal{ 192, 192, 255 };   // no digit twice in the cell's units
inline const QColor Conflict{ 255, 0, 0 };     // a digit twice, or a number that differs from the solution
inline const QColor Marked{ 255, 192, 255 };   // the cell whose change was handled last
inline const QColor Finished{ 0, 255, 0 };     // a completed board, or a checked cell that is right
inline const QColor Hint{ 255, 255, 0 };       // a number that a hint filled in
// The frame of a cell that the check of the puzzle names; it leaves the background alone.
inline const QColor Frame{ 0, 0, 160 };
// The corner mark of a cell with a note.
inline const QColor NoteMark{ 0, 128, 128 };
// Text colours.
inline const QColor Black{ 0, 0, 0 };          // a cell that has just left candidate mode
inline const QColor Candidates{ 192, 64, 0 };  // a candidate list
inline const QColor Solution{ 0, 128, 0 };     // a number filled in by the full solution
}
