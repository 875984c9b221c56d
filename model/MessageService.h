#pragma once
// The modal message box, as the core asks it: a prompt, a buttons code and a title
// in, the answer code out. The window shows a real box; tests answer it.
#include "Sentence.h"

#include <string>

namespace MsgBox {
// Buttons codes.
constexpr int OkCritical = 16;
constexpr int YesNoCancelQuestion = 35;
constexpr int YesNoQuestion = 36;
constexpr int OkExclamation = 48;
constexpr int OkCancelExclamation = 49;
constexpr int OkInformation = 64;
// Answer codes.
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
// A line break inside a prompt.
inline constexpr const char* CrLf = "\r\n";
}

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int ShowMessage(const std::string& prompt, int buttons, const std::string& title) = 0;
    // A box whose prompt is a sentence with parts to fill in; a service that shows the
    // window's language translates the template before the parts go in.
    virtual int ShowSentence(const Sentence& prompt, int buttons, const std::string& title)
    {
        return ShowMessage(prompt.Text(), buttons, title);
    }
};
