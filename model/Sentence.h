#pragma once
// A German sentence for the player: a template with numbered placeholders %1, %2, ... and
// its arguments, so that a window can translate the template first and fill in afterwards.
// An argument is a sentence itself: a plain text (a number, a name) is a template without
// placeholders, and a part with words of its own ("Zeile 6, Spalte 4", a list joined with
// "und") is translated the same way before it is filled in.
#include <functional>
#include <string>
#include <vector>

struct Sentence {
    std::string strTemplate;
    std::vector<Sentence> colArgs;

    Sentence() = default;
    Sentence(std::string text, std::vector<Sentence> args = {}) : strTemplate(std::move(text)), colArgs(std::move(args)) {}
    Sentence(const char* text) : strTemplate(text) {}

    // The German text: the template with its placeholders filled in.
    std::string Text() const;
    // The text with every template, its own and its arguments', put through `translate`
    // before its placeholders are filled in.
    std::string Text(const std::function<std::string(const std::string&)>& translate) const;

    bool operator==(const Sentence&) const = default;
};

// Replaces %1 .. %9 in the template by the arguments 1 .. 9.
std::string FillIn(const std::string& strTemplate, const std::vector<std::string>& colArgs);
