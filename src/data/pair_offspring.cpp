/*
 * Collects the registered foals of a stallion and a mare and sums up their careers and inbreeding.
 * findPairOffspring first selects and sorts the foals, then makes one pass that counts them, feeds
 * the means and asks foalInbreeding for each foal's figures. The result points to the caller's
 * breed records, which must outlive it.
 */
#include "data/pair_offspring.h"

#include "models/breed.h"
#include "models/horse.h"
#include "models/name_key.h"

#include <algorithm>

namespace sorvane {

namespace {

// Sum and count of the values present, for a mean over those that have one.
struct Mean
{
    double sum = 0;
    int count = 0;

    template<typename T>
    void add(const std::optional<T> &value)
    {
        // A present zero counts and an absent value does not: 0, 10 and none give a mean of 5.
        if (value) {
            sum += double(*value);
            ++count;
        }
    }
    std::optional<double> value() const { return count > 0 ? std::optional<double>(sum / count) : std::nullopt; }
};

} // namespace

std::optional<double> PairOffspring::tcPercent() const
{
    if (foals.empty())
        return std::nullopt;
    // One such foal among four gives 25; the early return above avoids dividing by zero.
    return 100.0 * tcCount / double(foals.size());
}

PairOffspring findPairOffspring(const std::vector<const BreedHorse *> &horses, const QString &stallionName,
                                const QString &mareName, const GenotypedById &genotypedById)
{
    const QString sire = lowerCasedName(stallionName);
    const QString dam = lowerCasedName(mareName);
    PairOffspring result;
    for (const BreedHorse *horse : horses) {
        // A record lacking either parent's name can't match and is skipped.
        if (horse->sire && horse->dam && lowerCasedName(*horse->sire) == sire && lowerCasedName(*horse->dam) == dam)
            result.foals.push_back(horse);
    }
    // A missing year counts as 0, which puts those foals last.
    std::stable_sort(result.foals.begin(), result.foals.end(), [](const BreedHorse *a, const BreedHorse *b) {
        return a->birthYear.value_or(0) > b->birthYear.value_or(0);
    });

    Mean ps, debut, seasons;
    for (const BreedHorse *foal : result.foals) {
        result.males += foal->isMale() ? 1 : 0;
        result.females += foal->isFemale() ? 1 : 0;
        result.tcCount += foal->career.tcEver ? 1 : 0;
        ps.add(foal->career.ps);
        debut.add(foal->career.ageAtDebut);
        seasons.add(foal->career.careerSeasons);
        // This runs after the sort so that both lists share their indexes. An empty std::function
        // throws when called, hence the test before the lookup.
        result.inbreeding.push_back(foalInbreeding(*foal, genotypedById ? genotypedById(foal->id) : nullptr));
    }
    result.meanPs = ps.value();
    result.meanAgeAtDebut = debut.value();
    result.meanSeasons = seasons.value();
    return result;
}

FoalInbreeding foalInbreeding(const BreedHorse &foal, const Horse *genotyped)
{
    FoalInbreeding result;
    if (genotyped) {
        result.genomic = genotyped->inbreeding;
        result.pedigree = genotyped->inbreedingPed;
    }
    // Only the pedigree figure falls back to the breed record; the genomic one stays absent
    // without a genotyped record. A present 0 is kept.
    if (!result.pedigree)
        result.pedigree = foal.inbreedingPed;
    return result;
}

} // namespace sorvane
