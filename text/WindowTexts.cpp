#include "WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace {
bool HasLetter(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// Whether the object is part of the window itself rather than of a dialog that the
// window owns (menus, which are windows of their own, count as part of it).
bool PartOf(const QObject* object, const QWidget* window)
{
    for (const QObject* parent = object; parent && parent != window; parent = parent->parent())
        if (qobject_cast<const QDialog*>(parent))
            return false;
    return true;
}

template <class Object>
void Add(std::vector<WindowText>& texts, Object* object, const QString& text, void (Object::*setter)(const QString&))
{
    if (!HasLetter(text))
        return;
    QPointer<Object> guarded(object);
    texts.push_back({ text, [guarded, setter](const QString& value) {
                         if (guarded)
                             (guarded->*setter)(value);
                     } });
}

// The objects of a kind that belong to the window.
template <class Object>
QList<Object*> Own(QWidget* window)
{
    QList<Object*> own;
    for (Object* object : window->findChildren<Object*>())
        if (PartOf(object, window))
            own.append(object);
    return own;
}
}

QString ContextOf(const QWidget* window)
{
    return window->objectName();
}

std::vector<WindowText> WindowTextsOf(QWidget* window)
{
    std::vector<WindowText> texts;
    Add(texts, window, window->windowTitle(), &QWidget::setWindowTitle);
    for (QAction* action : Own<QAction>(window))
        if (!action->isSeparator() && !action->property("playerText").toBool())
            Add(texts, action, action->text(), &QAction::setText);
    for (QLabel* label : Own<QLabel>(window))
        Add(texts, label, label->text(), &QLabel::setText);
    for (QAbstractButton* button : Own<QAbstractButton>(window))
        Add(texts, button, button->text(), &QAbstractButton::setText);
    for (QGroupBox* frame : Own<QGroupBox>(window))
        Add(texts, frame, frame->title(), &QGroupBox::setTitle);
    return texts;
}
