// XY-Wing and XYZ-Wing: a pivot cell and two pincer cells that it sees, so that
// whatever the pivot holds, one of the three holds z.
#include "DigitMasks.h"
#include "Finders.h"
#include "GridGeometry.h"
#include "StepNumbering.h"

namespace {
// Packs a wing into a Step: the pivot and both pincers as cell indices 11..99, and the digits x, y
// and z, with the pivot's own digits listed first.
Step WingStep(Technique technique, int pivot, int xz, int yz, uint16_t x, uint16_t y, uint16_t z,
    std::vector<CellDigit> eliminations)
{
    return { technique, { CellIndex(pivot), CellIndex(xz), CellIndex(yz) }, {}, { DigitOf(x), DigitOf(y), DigitOf(z) },
        {}, std::move(eliminations) };
}
}

std::vector<Step> FindXYWings(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    for (int pivot = 0; pivot < 81; ++pivot) {
        const uint16_t xy = grid.Candidates(pivot);
        if (DigitCount(xy) != 2)
            continue;
        // The two's-complement negation keeps only the lowest set bit, so x is the smaller digit
        // and y the other one: for candidates {3,5}, x is digit 3 and y is digit 5.
        const uint16_t x = xy & uint16_t(-xy);
        const uint16_t y = xy ^ x;
        for (const int xz : PeerList[pivot]) {
            const uint16_t pincer = grid.Candidates(xz);
            // The pincer must be bivalue and hold x but not y, so pincer ^ x leaves one digit z
            // that differs from both x and y.
            if (DigitCount(pincer) != 2 || !(pincer & x) || (pincer & y))
                continue;
            const uint16_t z = pincer ^ x;
            for (const int yz : PeerList[pivot]) {
                // The second pincer must be exactly {y,z}; it lacks x, so it can never be the
                // first pincer, and PeerList never holds the pivot itself.
                if (grid.Candidates(yz) != (y | z))
                    continue;
                std::vector<CellDigit> eliminations = grid.SeenByAll({ xz, yz }, DigitOf(z));
                // A wing that removes nothing gives no step.
                if (!eliminations.empty())
                    steps.push_back(WingStep(Technique::XYWing, pivot, xz, yz, x, y, z, std::move(eliminations)));
            }
        }
    }
    return steps;
}

std::vector<Step> FindXYZWings(const CandidateGrid& grid)
{
    std::vector<Step> steps;
    for (int pivot = 0; pivot < 81; ++pivot) {
        const uint16_t xyz = grid.Candidates(pivot);
        // The pivot must hold exactly three candidates, here called x, y and z together.
        if (DigitCount(xyz) != 3)
            continue;
        const auto& peers = PeerList[pivot];
        for (size_t i = 0; i < peers.size(); ++i) {
            const uint16_t xz = grid.Candidates(peers[i]);
            // Each pincer is bivalue and a subset of the pivot's three digits.
            if (DigitCount(xz) != 2 || (xz & ~xyz))
                continue;
            // Starting at i + 1 tries each unordered pair of peers only once.
            for (size_t j = i + 1; j < peers.size(); ++j) {
                const uint16_t yz = grid.Candidates(peers[j]);
                if (DigitCount(yz) != 2 || (yz & ~xyz) || yz == xz)
                    continue;
                // Two different two-digit subsets of a three-digit set share exactly one digit:
                // pivot {1,2,3}, pincers {1,3} and {2,3} give z = 3, x = 1, y = 2.
                const uint16_t z = xz & yz;
                // Unlike the XY-Wing, the pivot may itself hold z, so the eliminations must see
                // all three cells.
                std::vector<CellDigit> eliminations = grid.SeenByAll({ pivot, peers[i], peers[j] }, DigitOf(z));
                if (!eliminations.empty())
                    steps.push_back(
                        WingStep(Technique::XYZWing, pivot, peers[i], peers[j], xz ^ z, yz ^ z, z, std::move(eliminations)));
            }
        }
    }
    return steps;
}
