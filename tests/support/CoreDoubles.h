#pragma once
// Stand-ins for what the window gives the core: a board of 81 texts and tags, a
// message box that answers from a script and records what it was asked.
#include "CellSource.h"
#include "MessageService.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class FakeBoard : public CellSource {
public:
    FakeBoard() = default;
    // A board from a puzzle line: '1'-'9' a digit, anything else an empty cell.
    explicit FakeBoard(const std::string& line)
    {
        for (int i = 0; i < 81 && i < int(line.size()); ++i)
            if (line[i] >= '1' && line[i] <= '9')
                texts[10 * (i / 9 + 1) + i % 9 + 1] = std::string(1, line[i]);
    }
    std::string CellText(int index) const override { return Lookup(texts, index); }
    std::string CellTag(int index) const override { return Lookup(tags, index); }

    std::map<int, std::string> texts;
    std::map<int, std::string> tags;

private:
    static std::string Lookup(const std::map<int, std::string>& values, int index)
    {
        const auto found = values.find(index);
        return found == values.end() ? std::string() : found->second;
    }
};

class ScriptedMessages : public MessageService {
public:
    struct Shown {
        std::string prompt;
        int buttons;
        std::string title;
    };
    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override
    {
        shown.push_back({ prompt, buttons, title });
        if (answers.empty())
            return MsgBox::Ok;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<int> answers; // answered in order; OK when none is left
    std::vector<Shown> shown;
};
