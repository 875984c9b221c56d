// sudoku-bench-read: the picture reader of sudoku-bench, a program of its own so that the
// other commands start without loading OpenCV's picture formats (a tenth of a second).
// sudoku-bench read runs it in its own place (PictureReaderProgram.h).
#include "ReadCommand.h"

int main(int argc, char** argv)
{
    return ReadPictures({ argv + 1, argv + argc });
}
