#include "clsFieldBox.h"

#include "BoardColors.h"
#include "Contrast.h"
#include "Twips.h"
#include "clsZoom.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Draws the text centred on `place` in its colour. Where that colour is too close to the
// background to read, a digit gets an outline of the ink that stands out on the background,
// and small type, too small for an outline, is drawn in that ink.
enum class Type { Digit, Small };

void DrawLegible(QPainter& painter, const QRectF& place, const QString& text, const QColor& fore, const QColor& back, Type type)
{
    const QRectF ink = QFontMetricsF(painter.font()).tightBoundingRect(text);
    const QPointF origin = place.center() - ink.center();
    const bool legible = Contrast::Ratio(fore, back) >= Contrast::Legible;
    if (legible || type == Type::Small) {
        painter.setPen(legible ? fore : Contrast::InkOn(back));
        painter.drawText(origin, text);
        return;
    }
    QPainterPath glyphs;
    glyphs.addText(origin, painter.font(), text);
    const qreal outline = qMax(1.0, place.height() / 12.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(glyphs, QPen(Contrast::InkOn(back), 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(glyphs, fore);
}
}

clsFieldBox::clsFieldBox(int index, QWidget* parent) : QLineEdit(parent), intIndex(index)
{
    setObjectName(QStringLiteral("txtField%1").arg(index));
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    UseDigitFont();
}

void clsFieldBox::SetGiven(bool given)
{
    bolGiven = given;
    setReadOnly(given); // no paste, drop or input method reaches it
}

void clsFieldBox::SetNote(const QString& note)
{
    strNote = note;
    setToolTip(note.isEmpty() ? QString() : Qt::convertFromPlainText(note));
    update(); // the note's mark
}

QColor clsFieldBox::BackColor() const
{
    return palette().color(QPalette::Base);
}

void clsFieldBox::SetBackColor(const QColor& color)
{
    SetColor(QPalette::Base, color);
}

QColor clsFieldBox::ForeColor() const
{
    return palette().color(QPalette::Text);
}

void clsFieldBox::SetForeColor(const QColor& color)
{
    SetColor(QPalette::Text, color);
}

void clsFieldBox::SetColor(QPalette::ColorRole role, const QColor& color)
{
    if (palette().color(role) == color)
        return; // the board repaints all 81 cells at every change
    QPalette colors = palette();
    colors.setColor(role, color);
    setPalette(colors);
}

void clsFieldBox::UseDigitFont()
{
    QFont digits(QStringLiteral("MS Sans Serif"));
    digits.setPointSizeF(12);
    digits.setBold(true);
    clsZoom::SetFont(this, digits);
}

void clsFieldBox::UseCandidateFont()
{
    QFont candidates(QStringLiteral("Arial"));
    candidates.setPointSizeF(7);
    candidates.setBold(false);
    clsZoom::SetFont(this, candidates);
}

void clsFieldBox::SetMarks(uint16_t marks)
{
    if (intMarks == marks)
        return;
    intMarks = marks;
    update();
}

void clsFieldBox::SetHighlight(int digit)
{
    if (intHighlight == digit)
        return;
    intHighlight = digit;
    update();
}

void clsFieldBox::SetShaded(bool shaded)
{
    if (bolShaded == shaded)
        return;
    bolShaded = shaded;
    update();
}

bool clsFieldBox::HoldsHighlight() const
{
    return intHighlight != 0 && !ShowsCandidates() && text() == QString::number(intHighlight);
}

QColor clsFieldBox::PaintedBackColor() const
{
    const QColor back = BackColor();
    if (back != BoardColors::Normal)
        return back;
    if (HoldsHighlight())
        return BoardColors::Highlight;
    return bolShaded ? BoardColors::Shade : back;
}

void clsFieldBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QColor back = PaintedBackColor();
    painter.fillRect(rect(), back);
    // The frames lie under the text, which stays whole where they meet: a marked cell's,
    // and inside it the focus frame.
    const qreal width = qMax(2, qRound(height() / 10.0));
    const auto frame = [&](const QColor& colour, qreal inset) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    };
    if (colFrame.isValid())
        frame(colFrame, width / 2);
    if (hasFocus())
        frame(Contrast::InkOn(back), colFrame.isValid() ? 1.5 * width : width / 2);
    if (ShowsCandidates()) {
        DrawSmallDigits(painter, text(), ForeColor());
    } else if (text().isEmpty()) {
        QString marks;
        for (int digit = 1; digit <= 9; ++digit)
            if (intMarks & (1u << (digit - 1)))
                marks += QString::number(digit);
        DrawSmallDigits(painter, marks, BoardColors::PencilMark);
    } else {
        painter.setFont(font());
        DrawLegible(painter, rect(), text(), ForeColor(), back, Type::Digit);
    }
    if (!strNote.isEmpty())
        DrawNoteMark(painter);
}

void clsFieldBox::DrawSmallDigits(QPainter& painter, const QString& digits, const QColor& fore) const
{
    // The ninths fill the cell, or in a cell with a note what the band of its mark leaves.
    const QRectF area = QRectF(rect()).adjusted(0, strNote.isEmpty() ? 0 : NoteMarkLeg(), 0, 0);
    const QSizeF ninth(area.width() / 3.0, area.height() / 3.0);
    // The candidate font, made smaller where a digit would not fit its ninth.
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(7 * ZoomFactor());
    const qreal digitHeight = QFontMetricsF(small).tightBoundingRect(QStringLiteral("8")).height();
    const qreal fits = 0.75 * ninth.height();
    if (digitHeight > fits)
        small.setPointSizeF(small.pointSizeF() * fits / digitHeight);
    painter.setFont(small);
    const QColor back = PaintedBackColor();
    for (const QChar character : digits) {
        const int digit = character.digitValue();
        if (digit < 1 || digit > 9)
            continue;
        const QRectF place(area.topLeft() + QPointF(((digit - 1) % 3) * ninth.width(), ((digit - 1) / 3) * ninth.height()), ninth);
        const bool highlighted = digit == intHighlight && back == BoardColors::Normal;
        if (highlighted)
            painter.fillRect(place, BoardColors::Highlight);
        DrawLegible(painter, place, character, fore, highlighted ? BoardColors::Highlight : back, Type::Small);
    }
}

qreal clsFieldBox::NoteMarkLeg() const
{
    return 0.5 * width() / 3.0;
}

void clsFieldBox::DrawNoteMark(QPainter& painter) const
{
    // It lies over the frames, in the corner that the centred digit leaves free.
    const qreal leg = NoteMarkLeg();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BoardColors::NoteMark);
    painter.drawPolygon(QPolygonF{ QPointF(width() - leg, 0), QPointF(width(), 0), QPointF(width(), leg) });
}

void clsFieldBox::SetFrameColor(const QColor& color)
{
    if (colFrame == color)
        return;
    colFrame = color;
    update();
}

