#pragma once
// One cell of the board: a borderless, centred text box with a free tag ("POS" while
// it shows its candidates), a background and a text colour, and the two looks of a
// digit and of a candidate list. Its index is the cell index 10 x row + column. A cell
// can carry a frame drawn inside its edge, over its background (none by default).
#include <QLineEdit>

class clsFieldBox : public QLineEdit {
    Q_OBJECT
public:
    clsFieldBox(int index, QWidget* parent);

    int Index() const { return intIndex; }

    QString Tag() const { return strTag; }
    void SetTag(const QString& tag) { strTag = tag; }
    bool ShowsCandidates() const { return strTag == QLatin1String("POS"); }

    QColor BackColor() const;
    void SetBackColor(const QColor& color);
    QColor ForeColor() const;
    void SetForeColor(const QColor& color);

    void UseDigitFont();     // MS Sans Serif 12 bold
    void UseCandidateFont(); // Arial 7

    // The colour of the cell's frame; an invalid colour draws none.
    QColor FrameColor() const { return colFrame; }
    void SetFrameColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetColor(QPalette::ColorRole role, const QColor& color);

    int intIndex;
    QString strTag;
    QColor colFrame;
};
