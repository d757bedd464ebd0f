/*
 * Rebuilds whole haplotypes for the chip-typed animals by dropping founder haplotypes through
 * their ancestors, then compares them. The constructor finds the ancestors needed, forms their
 * haplotypes in herd order and keeps one profile per typed animal. Each profile holds the
 * haplotypes under founder labels, for kinship since the founders, and under ancestral labels, for
 * homozygosity that also counts older sharing.
 */
#include "demo_gen/genomics.h"

#include <stdexcept>

namespace sorvane::demo {

Genomics::Genomics(const Herd &herd, const Genome &genome, std::uint64_t geneticSeed,
                   const std::vector<int> &chipAnimals)
    : m_genome(genome)
{
    // The ancestors of the typed animals (a clone's haplotypes are its original's).
    const int n = herd.size();
    std::vector<char> needed(std::size_t(n), 0), typed(std::size_t(n), 0);
    std::vector<int> pending(std::size_t(n), 0);
    std::vector<int> stack(chipAnimals.begin(), chipAnimals.end());
    for (const int a : chipAnimals)
        typed[std::size_t(a)] = 1;
    // An ancestor can be pushed once per descendant; the needed flag lets it be expanded only
    // once.
    while (!stack.empty()) {
        const int a = stack.back();
        stack.pop_back();
        if (needed[std::size_t(a)])
            continue;
        needed[std::size_t(a)] = 1;
        const Animal &x = herd.at(a);
        for (const int p : {x.cloneOf >= 0 ? x.cloneOf : x.sire, x.cloneOf >= 0 ? -1 : x.dam}) {
            if (p >= 0)
                stack.push_back(p);
        }
    }
    // pending counts the offspring and clones still to be formed from an animal, needed ones only.
    // This choice of parents must match the release calls below, or haplotypes would be freed too
    // early or kept too long.
    for (int a = 0; a < n; ++a) {
        if (!needed[std::size_t(a)])
            continue;
        const Animal &x = herd.at(a);
        for (const int p : {x.cloneOf >= 0 ? x.cloneOf : x.sire, x.cloneOf >= 0 ? -1 : x.dam}) {
            if (p >= 0)
                ++pending[std::size_t(p)];
        }
    }

    // Drop in pedigree order; a haplotype pair is freed once its last
    // offspring has been formed, unless its animal was typed.
    std::vector<std::array<Haplotype, 2>> haps(static_cast<std::size_t>(n));
    auto release = [&](int p) {
        if (--pending[std::size_t(p)] == 0 && !typed[std::size_t(p)])
            haps[std::size_t(p)] = {};
    };
    // Parents and clone originals must have lower indices than the animals formed from them, as
    // their haplotypes are read here.
    for (int a = 0; a < n; ++a) {
        if (!needed[std::size_t(a)])
            continue;
        const Animal &x = herd.at(a);
        auto &h = haps[std::size_t(a)];
        if (x.cloneOf >= 0) {
            h = haps[std::size_t(x.cloneOf)];
            release(x.cloneOf);
        } else if (x.isFounder) {
            h = {genome.founderHaplotype(x.founderHaplotype), genome.founderHaplotype(x.founderHaplotype + 1)};
        } else {
            const auto &s = haps[std::size_t(x.sire)];
            const auto &d = haps[std::size_t(x.dam)];
            h[0] = genome.transmit(genome.meiosis(meiosisSeed(geneticSeed, a, 0)), s[0], s[1]);
            h[1] = genome.transmit(genome.meiosis(meiosisSeed(geneticSeed, a, 1)), d[0], d[1]);
            // s and d refer to the parents' own entries, which release may empty, so both gametes
            // must be formed first.
            release(x.sire);
            release(x.dam);
        }
    }

    for (const int a : chipAnimals) {
        ChipProfile profile;
        for (int k = 0; k < 2; ++k) {
            profile.founder[k] = haps[std::size_t(a)][std::size_t(k)];
            profile.ancestral[k] = genome.ancestral(profile.founder[k]);
            // The named loci read from the haplotypes must be those the
            // simulation dropped: both follow the same meioses.
            std::uint16_t loci = 0;
            for (int l = 0; l < kLocusCount; ++l) {
                const float x = genome.locusPosition(l);
                std::size_t s = 0;
                while (profile.founder[k][s].end <= x)
                    ++s;
                loci |= std::uint16_t(((genome.founderLoci(profile.founder[k][s].label) >> l) & 1) << l);
            }
            // A geneticSeed other than the simulation's would normally show up here. A clone must
            // carry its original's loci in the same haplotype order.
            if (loci != herd.at(a).loci[std::size_t(k)])
                throw std::logic_error("gene drop disagrees with the simulated loci");
        }
        profile.froh = genome.sharedFraction(profile.ancestral[0], profile.ancestral[1], kRohMinimum);
        // Zeroed because addMarkerAlleles adds to what is there.
        profile.markers.assign(std::size_t(genome.markerCount()), 0);
        genome.addMarkerAlleles(profile.founder[0], profile.markers);
        genome.addMarkerAlleles(profile.founder[1], profile.markers);
        m_profiles.emplace(a, std::move(profile));
    }
}

// Averages the four haplotype pairings, counting shared stretches of any length. A parent and its
// foal from unrelated, non-inbred founders score 0.25: at each point the transmitted haplotype
// matches one of the parent's two.
double Genomics::realisedKinship(int a, int b) const
{
    const ChipProfile &x = profile(a);
    const ChipProfile &y = profile(b);
    double sum = 0;
    for (const auto &hx : x.founder) {
        for (const auto &hy : y.founder)
            sum += m_genome.sharedFraction(hx, hy, 0);
    }
    return sum / 4;
}

// A foal receives one haplotype from each parent, so the four pairings are averaged as equally
// likely. Shares of 0.10, 0.06, 0 and 0 give 0.04. The parental haplotypes are compared whole,
// without new crossovers.
double Genomics::expectedFoalFroh(int sire, int dam) const
{
    const ChipProfile &x = profile(sire);
    const ChipProfile &y = profile(dam);
    double sum = 0;
    for (const auto &hx : x.ancestral) {
        for (const auto &hy : y.ancestral)
            sum += m_genome.sharedFraction(hx, hy, kRohMinimum);
    }
    return sum / 4;
}

} // namespace sorvane::demo
