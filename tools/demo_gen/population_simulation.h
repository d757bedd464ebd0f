#pragma once

#include "demo_gen/herd.h"
#include "demo_gen/names.h"
#include "demo_gen/random.h"
#include "demo_gen/scale.h"

#include <cstdint>
#include <vector>

namespace sorvane::demo {

class Genome;

// Simulates the breed year by year from its founders: studs open and buy
// mares, the breeder's own lines are founded and bred mostly to their own
// stallions (so inbreeding rises in them), a few popular sires take a large
// share of the foals, elite mares give several foals a year by embryo transfer
// from 1990 on, famous animals are cloned from 2008 on, and thoroughbreds are
// imported now and then. Parents always precede their foals in the result.
class PopulationSimulation
{
public:
    PopulationSimulation(const Scale &scale, std::uint64_t seed, Genome &genome);

    Herd run();

    // Additive effect of the MSTN genotype on playing ability.
    static float mstnEffect(int speedCopies);
    // Effects of the named loci on playing ability: MSTN and body size.
    static float geneEffects(const std::array<std::uint16_t, 2> &loci);

private:
    struct Group; // the breeding animals of one line, or of all other studs

    void createStuds();
    void createFounders();
    void openStuds(int year);
    void openLines(int year);
    void importStallions(int year);
    void promoteStallions(int year);
    void breed(int year);
    void breedGroup(int year, std::vector<int> mares, int births, int line);
    void cloneFamous(int year);
    void buyMares(int line, int count, int year);
    int pickSire(int dam, int line);
    int addFoal(int year, int sire, int dam, bool embryoTransfer);
    int addFounder(int year, char sex, int subpopulation);
    bool eligible(int animal, int year) const;
    double birthsIn(int year) const;

    const Scale &m_scale;
    std::uint64_t m_seed;
    Random m_random;
    Genome &m_genome;
    NameBook m_names;
    Herd m_herd;
    std::vector<int> m_active; // animals young enough to breed
    double m_baseBirths = 0;
    double m_growth = 0;
    double m_lineShare = 0;
    int m_firstLineYear = 0;
    std::vector<int> m_stallions; // this year's, with cumulative weights
    std::vector<double> m_stallionWeight;
    std::vector<std::vector<int>> m_lineStallions;
    std::vector<std::vector<double>> m_lineStallionWeight;
};

} // namespace sorvane::demo
