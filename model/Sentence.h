#pragma once
// A German sentence for the player: a template with numbered placeholders %1, %2, ... and
// its arguments, so that a window can translate the template first and fill in afterwards.
#include <string>
#include <vector>

struct Sentence {
    std::string strTemplate;
    std::vector<std::string> colArgs;
    // The template with its placeholders filled in.
    std::string Text() const;
};

// Replaces %1 .. %9 in the template by the arguments 1 .. 9.
std::string FillIn(const std::string& strTemplate, const std::vector<std::string>& colArgs);
