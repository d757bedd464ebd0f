#pragma once

#include "demo_gen/genome.h"
#include "demo_gen/herd.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sorvane::demo {

// What the chip tells about one genotyped animal.
struct ChipProfile
{
    Haplotype founder[2]; // stretches labelled by the founder haplotype they descend from
    Haplotype ancestral[2]; // the same labelled by the older haplotypes
    double froh = 0;
    std::vector<std::uint8_t> markers; // copies of the counted allele per neutral marker
};

// Drops whole haplotypes from the founders through the ancestors of the
// chip-typed animals, meiosis by meiosis as the simulation did for the named
// loci, and reads off each typed animal's markers and runs of homozygosity.
class Genomics
{
public:
    // Shortest run of homozygosity counted in FROH, in cM.
    static constexpr float kRohMinimum = 1.5f;

    Genomics(const Herd &herd, const Genome &genome, std::uint64_t geneticSeed, const std::vector<int> &chipAnimals);

    const ChipProfile &profile(int animal) const { return m_profiles.at(animal); }
    // Realised kinship since the founders: the chance that a stretch drawn
    // from each animal descends from the same founder haplotype.
    double realisedKinship(int a, int b) const;
    // FROH a foal of the two may expect: shared stretches of the parents that are long enough to count as runs.
    double expectedFoalFroh(int sire, int dam) const;

private:
    const Genome &m_genome;
    std::unordered_map<int, ChipProfile> m_profiles;
};

} // namespace sorvane::demo
