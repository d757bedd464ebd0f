#pragma once

#include "demo_gen/loci.h"

#include <cstdint>
#include <vector>

namespace sorvane::demo {

// A stretch of one haplotype, from the end of the previous segment to `end`
// (cM on the concatenated genome), descended from haplotype `label`.
struct Segment
{
    float end;
    std::uint32_t label;
};
using Haplotype = std::vector<Segment>;

// The crossovers of one meiosis: for each chromosome the parental haplotype the
// gamete starts on, and the crossover positions in increasing order.
struct Meiosis
{
    std::vector<std::uint8_t> start;
    std::vector<float> crossovers;
    std::vector<int> firstCrossover; // per chromosome, index into crossovers; one extra at the end
};

// The genome of the simulated breed: ten chromosomes, the named loci and the
// neutral markers. Founder haplotypes are mosaics of a small pool of older
// haplotypes per source population, so that founders of one population
// already share stretches of their genome; that old identity is what puts a
// baseline under genomic inbreeding and what the principal components find.
class Genome
{
public:
    Genome(std::uint64_t seed, int markerCount);

    int chromosomeCount() const { return int(m_start.size()); }
    float chromosomeStart(int c) const { return m_start[std::size_t(c)]; }
    float chromosomeEnd(int c) const { return m_start[std::size_t(c)] + m_length[std::size_t(c)]; }
    float length() const { return chromosomeEnd(chromosomeCount() - 1); }
    float locusPosition(int locus) const;

    // Adds the two haplotypes of a new founder from the given population and
    // returns the label of the first (the second is label + 1).
    std::uint32_t addFounder(int subpopulation);
    // Counted-allele bits of a founder haplotype at the named loci.
    std::uint16_t founderLoci(std::uint32_t founderHaplotype) const { return m_founderLoci[founderHaplotype]; }
    int founderHaplotypeCount() const { return int(m_mosaic.size()); }

    // The crossovers of one meiosis, a pure function of its seed, so that the
    // loci dropped during the simulation and the whole haplotypes dropped
    // afterwards for the genotyped animals follow the same meioses.
    Meiosis meiosis(std::uint64_t seed) const;
    std::uint16_t transmitLoci(const Meiosis &m, std::uint16_t hap0, std::uint16_t hap1) const;
    Haplotype transmit(const Meiosis &m, const Haplotype &hap0, const Haplotype &hap1) const;

    // The haplotype of a founder as one segment of its own label.
    Haplotype founderHaplotype(std::uint32_t label) const { return {{length(), label}}; }
    // The same stretches relabelled by the older haplotypes they descend from.
    Haplotype ancestral(const Haplotype &hap) const;

    // Fraction of the genome in runs where two haplotypes carry the same label,
    // counting only runs of at least minLength cM; runs end at chromosome ends.
    double sharedFraction(const Haplotype &a, const Haplotype &b, float minLength) const;

    // Marker alleles (0 or 1) of a haplotype of founder labels, added into out.
    void addMarkerAlleles(const Haplotype &hap, std::vector<std::uint8_t> &out) const;
    int markerCount() const { return int(m_markerPosition.size()); }
    // Builds the founder haplotypes' marker alleles; call once all founders exist.
    void prepareMarkers();

private:
    bool ancestralMarker(std::uint32_t ancestral, int marker) const;

    std::uint64_t m_seed;
    std::vector<float> m_start, m_length;
    std::vector<int> m_poolOffset, m_poolSize;
    std::vector<std::uint16_t> m_ancestralLoci; // per ancestral haplotype
    std::vector<std::vector<std::uint64_t>> m_ancestralMarkers; // per ancestral haplotype, bit per marker
    std::vector<float> m_markerPosition;
    std::vector<Haplotype> m_mosaic; // per founder haplotype, ancestral labels
    std::vector<std::uint16_t> m_founderLoci;
    std::vector<std::vector<std::uint64_t>> m_founderMarkers;
};

} // namespace sorvane::demo

namespace sorvane::demo {

// Seed of the meiosis that passed a parent's haplotype to an animal: side 0 is
// the sire's gamete, side 1 the dam's.
inline std::uint64_t meiosisSeed(std::uint64_t geneticSeed, int animal, int side)
{
    return geneticSeed ^ (std::uint64_t(animal) * 2 + std::uint64_t(side)) * 0x9E3779B97F4A7C15ull;
}

} // namespace sorvane::demo
