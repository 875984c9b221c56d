#pragma once
// One pen of the pen panel: a label in the pen's colour whose caption, the player's own
// text, is shown as plain text. The chosen pen has a single-line border (frame shape Box),
// drawn with a ring in black or white, whichever stands out on the pen's colour.
#include <QLabel>

class clsPenLabel : public QLabel {
    Q_OBJECT
public:
    explicit clsPenLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int RingWidth() const;
};
