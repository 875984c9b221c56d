#pragma once
// The German sentences of the logic, built here and nowhere else: a sentence is a
// template with numbered placeholders %1, %2, ... and its arguments, so that a window
// can translate the template first and fill in afterwards. Arguments hold no words:
// digits and unit numbers, lists joined by ", ", and cells written "(row,column)".
#include "Step.h"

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

// The sentence that explains a step to the player.
Sentence DescribeStep(const Step& step);
// "Schwierigkeit: %1" with the technique's German name, which a window translates too.
Sentence RatingSentence(Technique technique);
// The German name of a technique ("versteckter Einzelner").
std::string GermanName(Technique technique);

// Every template that DescribeStep and RatingSentence use, each once, and every German
// technique name: the texts that a translation has to know.
std::vector<std::string> LogicTexts();
