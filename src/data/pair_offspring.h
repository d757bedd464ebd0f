#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace sorvane {

struct BreedHorse;
struct Horse;

// A foal's inbreeding as fractions: genomic FROH from its genotyped record,
// pedigree F from that record or, failing it, from the breed record.
struct FoalInbreeding
{
    std::optional<double> genomic;
    std::optional<double> pedigree;

    bool any() const { return genomic || pedigree; }
};

// What a stallion and a mare have already produced together: their registered
// foals and a few figures over those foals' careers.
struct PairOffspring
{
    std::vector<const BreedHorse *> foals; // newest first, unknown birth year last
    std::vector<FoalInbreeding> inbreeding; // per foal, in the same order
    int males = 0;
    int females = 0; // a foal without a sex code is neither
    int tcCount = 0; // foals whose career ever reached the Triple Crown
    // Means over the foals that have the value (zeros count), absent when none has it.
    std::optional<double> meanPs;
    std::optional<double> meanAgeAtDebut;
    std::optional<double> meanSeasons;

    int count() const { return int(foals.size()); }
    // Share of Triple Crown foals in percent; absent without foals.
    std::optional<double> tcPercent() const;
};

// The genotyped record of a breed horse's id, or none.
using GenotypedById = std::function<const Horse *(const QString &id)>;

// Breed records whose sire and dam equal the two names in lower case (no
// trimming), with the figures above and each foal's inbreeding (genomic values
// through genotypedById when given). Equal birth years keep the records' order.
// Any list that holds every such record in allBreedHorses order gives the same
// answer: the screens pass the repository's siblingCandidates of the pair.
PairOffspring findPairOffspring(const std::vector<const BreedHorse *> &horses, const QString &stallionName,
                                const QString &mareName, const GenotypedById &genotypedById = {});

FoalInbreeding foalInbreeding(const BreedHorse &foal, const Horse *genotyped);

} // namespace sorvane
