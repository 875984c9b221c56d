#pragma once
// The toolbar barSymbol: nine buttons, numbered 1 to 9 from the left, button 4 a
// separator; the others show the pictures 1 to 8 and their hints as tooltips. It reports
// the clicked button and mouse presses and releases with the pointer's position in twips
// from its left edge.
#include <QWidget>
#include <array>

class QToolButton;

class clsSymbolBar : public QWidget {
    Q_OBJECT
public:
    explicit clsSymbolBar(QWidget* parent);

    // The button with number 1..9 (nullptr for the separator, 4).
    QToolButton* Button(int index) const;

    // The hint text for a pointer position in twips from the left edge.
    static QString HintFor(int twips);

signals:
    void ButtonClick(int index);
    void MouseDown(int twipsX);
    void MouseUp(int twipsX);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::array<QToolButton*, 10> buttons{};
};
