#pragma once
// The modal message box, the input box and the beep, in one place, so that tests can
// answer them instead of a player.
#include "MessageService.h"

#include <QString>

class DialogService : public MessageService {
public:
    // The text that the player typed; the empty text when the box was cancelled.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    virtual void Beep() = 0;
};
