#pragma once
// Whether a puzzle has exactly one solution, which the techniques that rest on it ask
// (AssumesOneSolution): known to the caller, or worked out the first time one of them asks.
// Counting solutions costs more than many a rating: the ladder asks only when one of them
// has found something.
#include <functional>
#include <optional>
#include <utility>

class OneSolution {
public:
    OneSolution(bool bolKnown) : answer(bolKnown) {}
    explicit OneSolution(std::function<bool()> count) : count(std::move(count)) {}

    // False only when the answer is known to be no: then the techniques need not look.
    bool MayHold() const { return !answer || *answer; }

    bool operator()() const
    {
        if (!answer)
            answer = count();
        return *answer;
    }

private:
    std::function<bool()> count;
    mutable std::optional<bool> answer;
};
