#pragma once
// Beside the board: the nine digits, each with how many of it are still missing, a digit
// placed nine times shown done. Clicking a digit asks to highlight it; the highlighted
// digit is shown so here too.
#include "CellDigits.h"

#include <QWidget>
#include <array>

class clsDigitCounter : public QWidget {
    Q_OBJECT
public:
    explicit clsDigitCounter(QWidget* parent);

    // Counts the digits of the board.
    void ShowDigits(const CellDigits& digits);
    // How many of a digit are still missing.
    int Missing(int digit) const { return missing[digit]; }
    void ShowHighlight(int digit);
    // The row of a digit, 1 at the top.
    QRect RowOf(int digit) const;

signals:
    void digitClicked(int digit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<int, 10> missing{ 0, 9, 9, 9, 9, 9, 9, 9, 9, 9 };
    int intHighlight = 0;
};
