// The choice of the cell and digit that the backtracking search tries.
#include "clsShadow.h"

#include "RandomDigit.h"

#include <algorithm>

GuessSurvey clsShadow::SurveyGuess() const
{
    // The empty cells with candidates, by ascending count and in reading order within a
    // count: only the fewest count matters, and only its first nine cells can be drawn.
    GuessKeys keys;
    for (int cell = 0; cell < 81; ++cell)
        keys.Look(cell, At(cell));
    return keys.Survey();
}

int32_t clsShadow::TakeGuess(const GuessSurvey& survey, int16_t& intRow, int16_t& intCol)
{
    if (survey.tiedCount == 0) {
        intRow = 10;
        intCol = 10;
        return 0;
    }
    const int chosen = survey.tied[GetRandomDigitUpTo(survey.tiedCount) - 1];
    intRow = int16_t(chosen / 9 + 1);
    intCol = int16_t(chosen % 9 + 1);
    clsPossibilities& list = At(chosen).Possibilities;
    const int16_t digit = list.Item(1);
    list.Remove(1);
    return digit;
}

int32_t clsShadow::GetFirstAvailable(int16_t& intRow, int16_t& intCol)
{
    return TakeGuess(SurveyGuess(), intRow, intCol);
}

int32_t clsShadow::SortStrip(const std::string& strStrip)
{
    return std::stoi(strStrip.substr(0, strStrip.find('_')));
}

void clsShadow::SortPossibilites(std::vector<std::string>& colSort)
{
    std::stable_sort(colSort.begin(), colSort.end(),
        [](const std::string& a, const std::string& b) { return SortStrip(a) < SortStrip(b); });
}

std::string clsShadow::GetSortItem(std::vector<std::string>& colSort)
{
    const char fewest = colSort.front().front();
    std::erase_if(colSort, [fewest](const std::string& item) { return item.front() != fewest; });
    return colSort[GetRandomDigitUpTo(int(colSort.size())) - 1];
}
