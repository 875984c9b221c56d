#include "clsSymbolBar.h"

#include "Twips.h"
#include "clsZoom.h"

#include <QFrame>
#include <climits>
#include <QMouseEvent>
#include <QToolButton>

namespace {
// Where each button lies, in logical pixels at 100 percent from the left edge, so that its
// hint text, which is also its tooltip, is the one of the pointer ranges below; the
// separator takes the place before button 5.
struct Place {
    int index;
    int left;
    int width;
};
constexpr std::array<Place, 8> Places{ { { 1, 0, 22 }, { 2, 22, 24 }, { 3, 46, 25 }, { 5, 79, 24 }, { 6, 103, 24 },
    { 7, 127, 24 }, { 8, 151, 24 }, { 9, 175, 24 } } };

struct Hint {
    int below; // twips
    const char* text;
};
constexpr std::array<Hint, 8> Hints{ { { 330, "Neues leichtes Spiel erzeugen..." },
    { 690, "Neues mittleres Spiel erzeugen..." }, { 1065, "Neues schweres Spiel erzeugen..." },
    { 1545, "Vorschlag verlangen..." }, { 1905, "Feld überprüfen..." }, { 2265, "Möglichkeiten ein/ausschalten" },
    { 2625, "Falsche Zahlen anzeigen..." }, { INT_MAX, "Spiel im Hintergrund neu rechnen..." } } };
}

clsSymbolBar::clsSymbolBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("barSymbol"));
    int picture = 1;
    for (const Place& place : Places) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("barSymbolButton%1").arg(place.index));
        button->setAutoRaise(true);
        button->setToolTip(QString::fromUtf8(Hints[picture - 1].text)); // the hint of its place, on hover
        button->setIcon(QIcon(QStringLiteral(":/icons/symbol%1.svg").arg(picture++)));
        clsZoom::SetIconSize(button, 18 * 15);
        clsZoom::Place(button, QRect(place.left * 15, 15, place.width * 15, 26 * 15));
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, index = place.index] { emit ButtonClick(index); });
        buttons[place.index] = button;
    }
    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("barSymbolSeparator"));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    clsZoom::Place(separator, QRect(73 * 15, 4 * 15, 4 * 15, 20 * 15));
    separator->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QToolButton* clsSymbolBar::Button(int index) const
{
    return index >= 1 && index <= 9 ? buttons[index] : nullptr;
}

QString clsSymbolBar::HintFor(int twips)
{
    for (const Hint& hint : Hints)
        if (twips < hint.below)
            return QString::fromUtf8(hint.text);
    return QString::fromUtf8(Hints.back().text);
}

bool clsSymbolBar::eventFilter(QObject* watched, QEvent* event)
{
    // Presses and releases on a button count for the bar, at the pointer's place on it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int x = PixelsToTwips(static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint()).x());
        if (event->type() == QEvent::MouseButtonPress)
            emit MouseDown(x);
        else
            emit MouseUp(x);
    }
    return false;
}

void clsSymbolBar::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(PixelsToTwips(event->position().toPoint().x()));
}

void clsSymbolBar::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(PixelsToTwips(event->position().toPoint().x()));
}
