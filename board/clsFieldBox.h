#pragma once
// One cell of the board: a borderless text box with a free tag ("POS" while it shows its
// candidates), a note, a background and a text colour, and the two looks of a digit and
// of a candidate list. Its index is the cell index 10 x row + column. The cell draws
// itself: its text centred, a candidate list as each digit d at its own place of a 3 x 3
// arrangement (1 top left, 9 bottom right), text too close to the background in colour
// with an outline, a frame while it holds the keyboard focus, a coloured frame that
// marks it (none by default), and a small triangle in its top right corner while it has
// a note, clear of the digit; the candidates of such a cell move below the triangle. An
// empty cell shows the player's pencil marks, small, each in its ninth as candidates are,
// in a colour of their own. The digit the player looks at is highlighted: the cell holding
// it, and the candidate or mark of it; a cell that sees the current cell may be shaded.
// Both only tint the normal background, so that the colours of a conflict, a finished
// board, a hint and the last change keep their meaning. A given, a digit of the puzzle
// itself, cannot be edited:
// only the program writes it.
#include <QLineEdit>

class clsFieldBox : public QLineEdit {
    Q_OBJECT
public:
    clsFieldBox(int index, QWidget* parent);

    int Index() const { return intIndex; }

    QString Tag() const { return strTag; }
    void SetTag(const QString& tag) { strTag = tag; }
    bool ShowsCandidates() const { return strTag == QLatin1String("POS"); }

    // True for a digit of the puzzle itself.
    bool IsGiven() const { return bolGiven; }
    void SetGiven(bool given);

    // The note, shown as plain text in the cell's tooltip; empty for none.
    QString Note() const { return strNote; }
    void SetNote(const QString& note);

    QColor BackColor() const;
    void SetBackColor(const QColor& color);
    QColor ForeColor() const;
    void SetForeColor(const QColor& color);

    void UseDigitFont();     // MS Sans Serif 12 bold
    void UseCandidateFont(); // Arial 7

    // The player's pencil marks, bit d - 1 for digit d.
    uint16_t Marks() const { return intMarks; }
    void SetMarks(uint16_t marks);
    // The digit highlighted on the board, 0 for none.
    void SetHighlight(int digit);
    // Whether the cell lies in the current cell's row, column or box, shown shaded.
    void SetShaded(bool shaded);
    // The background as drawn: the cell's own, tinted where it is the normal one.
    QColor PaintedBackColor() const;

    // The colour of the cell's frame; an invalid colour draws none.
    QColor FrameColor() const { return colFrame; }
    void SetFrameColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetColor(QPalette::ColorRole role, const QColor& color);
    // Digits small, each in its ninth, the highlighted one on a highlighted ground.
    void DrawSmallDigits(QPainter& painter, const QString& digits, const QColor& fore) const;
    bool HoldsHighlight() const;
    void DrawNoteMark(QPainter& painter) const;
    // How far the note's mark reaches along the top and the right edge.
    qreal NoteMarkLeg() const;

    int intIndex;
    QString strTag;
    QString strNote;
    QColor colFrame; // the marking frame; invalid: none
    bool bolGiven = false;
    uint16_t intMarks = 0;
    int intHighlight = 0;
    bool bolShaded = false;
};
