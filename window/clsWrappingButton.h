#pragma once
// A push button whose caption breaks into lines at its blanks where one line is wider
// than the button, so that a long caption shows whole on a button of fixed size. Its
// size hint is the size that the broken caption needs at the button's width.
#include <QPushButton>

class clsWrappingButton : public QPushButton {
    Q_OBJECT
public:
    clsWrappingButton(const QString& caption, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect CaptionRoom() const;
};
