/*
 * Maps each Technique to its hyphenated tool name and its difficulty weight by indexing fixed
 * tables with the enumerator's value, so each table must follow the enumeration's order.
 */
#include "Technique.h"

#include <array>

std::string TechniqueName(Technique technique)
{
    // Entry i names the technique declared i-th.
    static const std::array<const char*, TechniqueCount> names{ "naked-single", "hidden-single", "locked-candidates",
        "naked-pair", "hidden-pair", "naked-triple", "hidden-triple", "x-wing", "xy-wing", "naked-quad", "hidden-quad",
        "swordfish", "xyz-wing", "skyscraper", "two-string-kite", "jellyfish", "w-wing", "remote-pairs", "colour-trap",
        "colour-wrap", "finned-x-wing", "sashimi-x-wing", "finned-swordfish", "sashimi-swordfish", "unique-rectangle-1",
        "unique-rectangle-2", "unique-rectangle-3", "unique-rectangle-4", "hidden-rectangle", "bug-plus-one", "x-chain",
        "xy-chain", "aic", "als-xz", "digit-forcing-chain", "cell-forcing-chain" };
    return names[size_t(technique)];
}

int TechniqueWeight(Technique technique)
{
    // Weights follow the ladder but not strictly: Skyscraper and TwoStringKite share 28, and
    // Jellyfish's 32 exceeds WWing's 30.
    static constexpr std::array weights{ 1, 2, 5, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 28, 32, 30, 30, 32, 32, 34, 34,
        36, 36, 36, 38, 38, 38, 40, 40, 44, 46, 50, 52, 60, 62 };
    static_assert(weights.size() == TechniqueCount, "every technique has its weight");
    return weights[size_t(technique)];
}
