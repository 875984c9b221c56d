#pragma once
// The texts of a window that a translation deals with: its caption, the captions of its
// menus, actions, labels, buttons and frames, and the tooltips of its controls, each
// found by walking the window's objects. Text boxes are left out: their texts are the
// player's, and so are actions marked with the property "playerText"; labels marked with
// "runTimeText" show sentences that the program translates itself. Only texts with a
// letter in them count. Every text that a translation shows keeps its German source with
// it, so that the next translation starts from the source and not from the shown text.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

struct WindowText {
    QString text;
    // The source that the shown text was translated from; empty when the text was never
    // translated or has been changed since.
    QString keptSource;
    // Shows a text and keeps its source with it.
    std::function<void(const QString& source, const QString& shown)> show;
};

std::vector<WindowText> WindowTextsOf(QWidget* window);

// The context under which a window's texts are kept: its object name.
QString ContextOf(const QWidget* window);
