#include "Technique.h"

#include <array>

std::string TechniqueName(Technique technique)
{
    static const std::array<const char*, TechniqueCount> names{ "naked-single", "hidden-single", "locked-candidates",
        "naked-pair", "hidden-pair", "naked-triple", "hidden-triple", "x-wing", "xy-wing", "naked-quad", "hidden-quad",
        "swordfish", "xyz-wing", "skyscraper", "two-string-kite", "jellyfish" };
    return names[size_t(technique)];
}
