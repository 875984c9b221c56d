#include "WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

// The kept source and the text shown with it are a dynamic property of the object, one
// for each kind of text it has.
template <class Object>
void Add(std::vector<WindowText>& texts, Object* object, const char* kind, const QString& text,
    void (Object::*setter)(const QString&))
{
    if (!HasLetter(text))
        return;
    const QByteArray property = QByteArray("translatedFrom.") + kind;
    const QStringList kept = object->property(property).toStringList(); // source, shown
    QPointer<Object> guarded(object);
    texts.push_back({ text, kept.size() == 2 && kept[1] == text ? kept[0] : QString(),
        [guarded, setter, property, text](const QString& source, const QString& shown) {
            if (!guarded)
                return;
            if (shown != text)
                (guarded.data()->*setter)(shown);
            guarded->setProperty(property, QStringList{ source, shown });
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
    Add(texts, window, "windowTitle", window->windowTitle(), &QWidget::setWindowTitle);
    for (QAction* action : Own<QAction>(window))
        if (!action->isSeparator() && !action->property("playerText").toBool())
            Add(texts, action, "text", action->text(), &QAction::setText);
    for (QLabel* label : Own<QLabel>(window))
        if (!label->property("runTimeText").toBool())
            Add(texts, label, "text", label->text(), &QLabel::setText);
    for (QAbstractButton* button : Own<QAbstractButton>(window))
        Add(texts, button, "text", button->text(), &QAbstractButton::setText);
    for (QGroupBox* frame : Own<QGroupBox>(window))
        Add(texts, frame, "title", frame->title(), &QGroupBox::setTitle);
    for (QWidget* control : Own<QWidget>(window))
        if (!qobject_cast<QLineEdit*>(control))
            Add(texts, control, "toolTip", control->toolTip(), &QWidget::setToolTip);
    return texts;
}
