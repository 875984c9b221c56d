#include "Technique.h"

#include <array>

std::string TechniqueName(Technique technique)
{
    static const std::array<const char*, TechniqueCount> names{ "naked-single", "hidden-single", "locked-candidates",
        "naked-pair", "hidden-pair", "naked-triple", "hidden-triple", "x-wing", "xy-wing", "naked-quad", "hidden-quad",
        "swordfish", "xyz-wing", "skyscraper", "two-string-kite", "jellyfish", "als-xz", "digit-forcing-chain",
        "cell-forcing-chain" };
    return names[size_t(technique)];
}

int TechniqueWeight(Technique technique)
{
    static constexpr std::array weights{ 1, 2, 5, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 28, 32, 52, 60, 62 };
    static_assert(weights.size() == TechniqueCount, "every technique has its weight");
    return weights[size_t(technique)];
}
