#include "Ladder.h"

#include "Finders.h"

const std::array<Rung, TechniqueCount>& Ladder()
{
    static const std::array<Rung, TechniqueCount> rungs{ {
        { Technique::NakedSingle, FindNakedSingles },
        { Technique::HiddenSingle, FindHiddenSingles },
        { Technique::LockedCandidates, FindLockedCandidates },
        { Technique::NakedPair, FindNakedPairs },
        { Technique::HiddenPair, FindHiddenPairs },
        { Technique::NakedTriple, FindNakedTriples },
        { Technique::HiddenTriple, FindHiddenTriples },
        { Technique::XWing, FindXWings },
        { Technique::XYWing, FindXYWings },
        { Technique::NakedQuad, FindNakedQuads },
        { Technique::HiddenQuad, FindHiddenQuads },
        { Technique::Swordfish, FindSwordfish },
        { Technique::XYZWing, FindXYZWings },
        { Technique::Skyscraper, FindSkyscrapers },
        { Technique::TwoStringKite, FindTwoStringKites },
        { Technique::Jellyfish, FindJellyfish },
        { Technique::AlsXz, FindAlsXz },
        { Technique::DigitForcingChain, FindDigitForcingChains },
        { Technique::CellForcingChain, FindCellForcingChains },
    } };
    return rungs;
}

std::vector<Step> SimplestSteps(const CandidateGrid& grid, Technique hardest)
{
    for (const Rung& rung : Ladder()) {
        if (rung.technique > hardest)
            break;
        std::vector<Step> steps = rung.find(grid);
        if (!steps.empty())
            return steps;
    }
    return {};
}
