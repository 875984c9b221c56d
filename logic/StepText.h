#pragma once
// The German sentences of the logic, built here and nowhere else (see Sentence.h).
// Arguments hold no words: digits and unit numbers, lists joined by ", ", and cells
// written "(row,column)".
#include "Sentence.h"
#include "Step.h"

#include <string>
#include <vector>

// The sentence that explains a step to the player.
Sentence DescribeStep(const Step& step);
// "Schwierigkeit: %1" with the technique's German name, which a window translates too.
Sentence RatingSentence(Technique technique);
// The German name of a technique ("versteckter Einzelner").
std::string GermanName(Technique technique);

// Every template that DescribeStep and RatingSentence use, each once, and every German
// technique name: the texts that a translation has to know.
std::vector<std::string> LogicTexts();
