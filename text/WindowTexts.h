#pragma once
// The texts of a window that a translation deals with: its caption and the captions
// of its menus, actions, labels, buttons and frames, each found by walking the window's
// objects. Text boxes are left out: their texts are the player's, and so are actions
// marked with the property "playerText". Only texts with a letter in them count.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

struct WindowText {
    QString text;
    std::function<void(const QString&)> set;
};

std::vector<WindowText> WindowTextsOf(QWidget* window);

// The context under which a window's texts are kept: its object name.
QString ContextOf(const QWidget* window);
