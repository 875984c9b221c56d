#pragma once
// The German sentences of the logic, built here and nowhere else (see Sentence.h). Every
// word is in a template, so that a window translates all of it: a cell is named by the
// template "Zeile %1, Spalte %2", a list is joined by the templates "%1, %2" and
// "%1 und %2".
#include "Sentence.h"
#include "Step.h"

#include <string>
#include <vector>

// The sentence that explains a step to the player.
Sentence DescribeStep(const Step& step);
// The first, small hint at a step: its technique and where to look ("In Block 4 gibt es
// einen versteckten Einzelnen.", "Für die 6 gibt es einen X-Wing.").
Sentence HintSentence(const Step& step);
// "Schwierigkeit: %1 (%2)": the grade of a puzzle whose hardest technique this is, and the
// technique's German name.
Sentence RatingSentence(Technique technique);
// The German name of a technique ("versteckter Einzelner").
std::string GermanName(Technique technique);

// "Zeile 6, Spalte 4" for cell 64.
Sentence CellName(int cell);
// The items joined by ", ", with "und" before the last: "1, 4 und 8".
Sentence ListOf(std::vector<Sentence> items);
// The numbers as ListOf does it.
Sentence NumberList(const std::vector<int>& numbers);
// The cells named one by one, joined by "; " with "und" before the last:
// "Zeile 1, Spalte 2; Zeile 3, Spalte 4 und Zeile 5, Spalte 6".
Sentence CellList(const std::vector<int>& cells);
// A chain, node by node: "Zeile 1, Spalte 2 ist nicht die 5, also ist Zeile 1, Spalte 7
// die 5, also ist Zeile 4, Spalte 7 nicht die 5"; a group of cells reads "also steht die 5
// in einem der Felder …" or "… in keinem der Felder …".
Sentence ChainSentence(const Chain& chain);

// Every template that the sentences of the logic use, each once, and every German
// technique name: the texts that a translation has to know.
std::vector<std::string> LogicTexts();
