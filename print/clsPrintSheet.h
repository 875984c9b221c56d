#pragma once
// The printed sheet: a title and the 9 x 9 board on one page, laid out like a
// spreadsheet. Column A is narrow, columns B to J hold the board's columns and rows 2
// to 10 its rows (board cell row r, column c goes to sheet row r + 1, column c + 1).
// The workbook and the printed page are both made from this one description.
#include <QColor>
#include <QString>
#include <array>

class clsPrintSheet {
public:
    // The colours of the spreadsheet's default palette that the sheet uses.
    static inline const QColor White{ 255, 255, 255 };    // index 2: lines inside the board
    static inline const QColor Red{ 255, 0, 0 };          // index 3: title and digits
    static inline const QColor Blue{ 0, 0, 255 };         // index 5: frame and square lines
    static inline const QColor PaleBlue{ 153, 204, 255 }; // index 37: the board's fill

    static inline const QString Title = QStringLiteral("Zentrow Sudoku Resolver");
    static inline const QString Footer = QStringLiteral("Besuchen Sie uns im Internet: www.zentrow.example");
    static inline const QString Font = QStringLiteral("Arial");
    static constexpr double TitlePoints = 26;
    static constexpr double DigitPoints = 24;
    static constexpr double DefaultFontPoints = 10; // the workbook's default font, also Arial

    // Column widths in characters of the default font, row heights in points (the title
    // row as high as its font needs).
    static constexpr double ColumnAWidth = 1;
    static constexpr double BoardColumnWidth = 6.71;
    static constexpr double TitleRowHeight = 33.75;
    static constexpr double BoardRowHeight = 35.25;
    // Page: margins in inches (1, 1, 2.5 and 1 cm), zoom in percent.
    static constexpr double LeftMargin = 0.393700787401575;
    static constexpr double RightMargin = 0.393700787401575;
    static constexpr double TopMargin = 0.984251968503937;
    static constexpr double BottomMargin = 0.393700787401575;
    // The footer's distance from the paper's lower edge, in inches: low enough that the
    // bottom margin leaves room for its line.
    static constexpr double FooterMargin = 0.2;
    static constexpr int Zoom = 120;

    // The board's cell texts, by cell index 10 x row + column.
    explicit clsPrintSheet(const std::array<QString, 100>& cells) : cells(cells) {}
    QString Cell(int row, int col) const { return cells[10 * row + col]; }

    // Whether the line on that side of board cell (row, col) is a frame or square line
    // (blue) rather than a line between cells (white).
    static bool LeftIsSquareLine(int col) { return col == 1 || col == 4 || col == 7; }
    static bool RightIsSquareLine(int col) { return col == 3 || col == 6 || col == 9; }
    static bool TopIsSquareLine(int row) { return LeftIsSquareLine(row); }
    static bool BottomIsSquareLine(int row) { return RightIsSquareLine(row); }

private:
    std::array<QString, 100> cells;
};
