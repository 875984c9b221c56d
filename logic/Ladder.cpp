/*
 * Lists the finders as rungs, simplest first, and walks them to find the simplest technique that
 * changes a grid. The rung order, the Technique enumeration and the range test in
 * AssumesOneSolution must agree: SimplestSteps stops at the first rung past `hardest`, and the
 * one-solution techniques are one span of enumerators.
 */
#include "Ladder.h"

#include "Finders.h"

const std::array<Rung, TechniqueCount>& Ladder()
{
    // A function-local static, built once on first call and then shared by every caller.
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
        { Technique::WWing, FindWWings },
        { Technique::RemotePairs, FindRemotePairs },
        { Technique::ColourTrap, FindColourTraps },
        { Technique::ColourWrap, FindColourWraps },
        { Technique::FinnedXWing, FindFinnedXWings },
        { Technique::SashimiXWing, FindSashimiXWings },
        { Technique::FinnedSwordfish, FindFinnedSwordfish },
        { Technique::SashimiSwordfish, FindSashimiSwordfish },
        { Technique::UniqueRectangle1, FindUniqueRectangles1 },
        { Technique::UniqueRectangle2, FindUniqueRectangles2 },
        { Technique::UniqueRectangle3, FindUniqueRectangles3 },
        { Technique::UniqueRectangle4, FindUniqueRectangles4 },
        { Technique::HiddenRectangle, FindHiddenRectangles },
        { Technique::BugPlusOne, FindBugPlusOne },
        { Technique::XChain, FindXChains },
        { Technique::XYChain, FindXYChains },
        { Technique::Aic, FindAics },
        { Technique::AlsXz, FindAlsXz },
        { Technique::DigitForcingChain, FindDigitForcingChains },
        { Technique::CellForcingChain, FindCellForcingChains },
    } };
    return rungs;
}

bool AssumesOneSolution(Technique technique)
{
    // Holds only while UniqueRectangle1 through BugPlusOne stay adjacent in the enumeration,
    // HiddenRectangle among them.
    return technique >= Technique::UniqueRectangle1 && technique <= Technique::BugPlusOne;
}

std::vector<Step> SimplestSteps(const CandidateGrid& grid, Technique hardest, const OneSolution& oneSolution)
{
    for (const Rung& rung : Ladder()) {
        // Rungs rise in Technique order, so every later rung is harder too and the loop can stop
        // here.
        if (rung.technique > hardest)
            break;
        const bool bolAssumes = AssumesOneSolution(rung.technique);
        // MayHold is the first check: when it rules one solution out, that finder is not even run.
        if (bolAssumes && !oneSolution.MayHold())
            continue;
        std::vector<Step> steps = rung.find(grid);
        // The full check oneSolution() runs only after a finder found steps; if it fails, those
        // steps are dropped and harder rungs are tried.
        if (!steps.empty() && (!bolAssumes || oneSolution()))
            return steps;
    }
    // Empty when no rung up to `hardest` changes the grid.
    return {};
}
