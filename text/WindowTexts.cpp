#include "WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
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
}

QString ContextOf(const QWidget* window)
{
    return window->objectName();
}

std::vector<WindowText> WindowTextsOf(QWidget* window)
{
    std::vector<WindowText> texts;
    Add(texts, window, window->windowTitle(), &QWidget::setWindowTitle);
    for (QAction* action : window->findChildren<QAction*>())
        if (!action->isSeparator() && !action->property("playerText").toBool())
            Add(texts, action, action->text(), &QAction::setText);
    for (QLabel* label : window->findChildren<QLabel*>())
        Add(texts, label, label->text(), &QLabel::setText);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        Add(texts, button, button->text(), &QAbstractButton::setText);
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
        Add(texts, frame, frame->title(), &QGroupBox::setTitle);
    return texts;
}
