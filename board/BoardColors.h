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
// Tints of the normal background only: the cell holding the digit the player looks at
// (and that digit's candidate or mark), and the cells that see the current cell.
inline const QColor Highlight{ 150, 220, 255 };
inline const QColor Shade{ 228, 228, 255 };
// The frame of a cell that the check of the puzzle names; it leaves the background alone.
inline const QColor Frame{ 0, 0, 160 };
// The corner mark of a cell with a note.
inline const QColor NoteMark{ 0, 128, 128 };
// Text colours.
inline const QColor Black{ 0, 0, 0 };          // a cell that has just left candidate mode
inline const QColor Candidates{ 192, 64, 0 };  // a candidate list
inline const QColor Solution{ 0, 128, 0 };     // a number filled in by the full solution
inline const QColor PencilMark{ 48, 48, 160 }; // the player's own pencil marks
}
