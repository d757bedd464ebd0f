#pragma once

#include "models/founder_analysis.h"
#include "models/herd_inbreeding.h"
#include "models/pedigree_order.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace sorvane {

class PedigreeGraph;

// Mean pedigree inbreeding and depth of the breeder's animals born in one year.
struct BirthYearTrend
{
    int year = 0;
    int animals = 0; // roster animals born that year with a computed F
    double meanF = 0;
    double meanEquivalentGenerations = 0;
};

// The populations the herd figures can be computed for.
enum class ReferencePopulation {
    recentBreederAnimals, // the breeder's animals born in the last 10 years of the records
    genotypedHerd, // the breeder's animals with genomic test results
};

// The herd's genetic figures, computed once from the recorded pedigree: every
// animal's F, equivalent generations and ΔFi, the F trend of the breeder's
// animals (the graph's roster) by birth year, and the founder analysis of
// each reference population.
class HerdGenetics
{
public:
    static constexpr int kRecentYears = 10;

    // genotypedNames: the names of the genotyped animals, matched to the
    // roster as the pedigree crosses table matches names.
    HerdGenetics(const PedigreeGraph &graph, const QStringList &genotypedNames);

    const PedigreeOrder &order() const { return m_order; }
    const HerdInbreeding &inbreeding() const { return m_inbreeding; }
    const std::vector<BirthYearTrend> &trend() const { return m_trend; }
    const FounderAnalysis &analysis(ReferencePopulation population) const;
    // First and last birth year of the recent population; none without
    // birth years in the roster.
    std::optional<int> recentFrom() const { return m_recentFrom; }
    std::optional<int> recentTo() const { return m_recentTo; }

    // The members of each population, as graph nodes.
    static std::vector<int> recentMembers(const PedigreeGraph &graph, int years, std::optional<int> *from = nullptr,
                                          std::optional<int> *to = nullptr);
    static std::vector<int> genotypedMembers(const PedigreeGraph &graph, const QStringList &names);

private:
    PedigreeOrder m_order;
    HerdInbreeding m_inbreeding;
    std::vector<BirthYearTrend> m_trend;
    FounderAnalysis m_recent;
    FounderAnalysis m_genotyped;
    std::optional<int> m_recentFrom, m_recentTo;
};

} // namespace sorvane
