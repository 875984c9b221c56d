#pragma once
// The window's zoom: 100 to 200 percent in steps of 25. Controls placed through it keep
// their design twips, point size and icon size as properties, so that a new zoom places
// them again with the one factor of Twips.h; nothing is laid out a second way.
#include <QRect>
#include <QString>
#include <array>
#include <functional>

class QAbstractButton;
class QFont;
class QWidget;

class clsZoom {
public:
    static constexpr std::array<int, 5> Steps{ 100, 125, 150, 175, 200 };

    // The step nearest to a stored percentage; 100 for a text that is no number.
    static int StepOf(const QString& stored);
    // The next step up (+1) or down (-1) from a step, staying within 100 to 200.
    static int Neighbour(int percent, int direction);
    // The largest step at which `height`, the window's height in pixels at a step, stays
    // within `room`; 100 where none does.
    static int Fitting(int room, const std::function<int(int percent)>& height);

    // Places the widget at a rectangle given in twips.
    static void Place(QWidget* widget, const QRect& twips);
    // Gives the widget the font at its design point size.
    static void SetFont(QWidget* widget, const QFont& font);
    static void SetIconSize(QAbstractButton* button, int twips);

    // Sets the factor and places every control below `root` that came through this class.
    static void Apply(int percent, QWidget* root);
};
