#pragma once
// The techniques of the logical ladder. The order of the enumeration is the ladder's
// order, simplest first, and so the order of difficulty: a rating is the greatest
// technique a solve needed.
#include <cstdint>
#include <string>

enum class Technique : uint8_t {
    NakedSingle,
    HiddenSingle,
    LockedCandidates,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    XWing,
    XYWing,
    NakedQuad,
    HiddenQuad,
    Swordfish,
    XYZWing,
    Skyscraper,
    TwoStringKite,
    Jellyfish,
    WWing,
    RemotePairs,
    ColourTrap,
    ColourWrap,
    FinnedXWing,
    SashimiXWing,
    FinnedSwordfish,
    SashimiSwordfish,
    UniqueRectangle1,
    UniqueRectangle2,
    UniqueRectangle3,
    UniqueRectangle4,
    HiddenRectangle,
    BugPlusOne,
    XChain,
    XYChain,
    Aic,
    AlsXz,
    DigitForcingChain,
    CellForcingChain,
};
inline constexpr Technique HardestTechnique = Technique::CellForcingChain;
inline constexpr int TechniqueCount = int(HardestTechnique) + 1;

// The technique's name for tools and files, lower case with hyphens ("naked-single").
std::string TechniqueName(Technique technique);
// What one step of the technique adds to a puzzle's difficulty number (Rating.h): 1 for a
// naked single, growing along the ladder as the patterns get harder to see.
int TechniqueWeight(Technique technique);
