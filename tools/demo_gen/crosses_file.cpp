// crosses.json: every genotyped stallion with every genotyped mare the last cross run included.

#include "demo_gen/data_files.h"

#include "demo_gen/cross_builder.h"
#include "demo_gen/data_set.h"
#include "demo_gen/json_writer.h"
#include "demo_gen/relationship.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sorvane::demo {

namespace {

// Inbreeding from the genome is read only for chip-typed animals; for others froh stays empty, and
// writeCross then skips the diversity part.
CrossParent parentOf(const DataSet &data, int a)
{
    const Animal &x = data.herd.at(a);
    CrossParent p;
    p.name = x.name;
    p.chip = data.chip[std::size_t(a)];
    p.loci = countsOf(x.loci[0], x.loci[1]);
    if (p.chip)
        p.froh = data.genomics->profile(a).froh;
    p.extensionCalled = !data.extensionNoCall[std::size_t(a)];
    return p;
}

// Having a career record is what counts as played. Age is measured at the herd's last year, not
// today, so the output doesn't change with the date of the run.
SiblingRecord siblingOf(const DataSet &data, int a)
{
    SiblingRecord s;
    s.name = data.herd.at(a).name;
    s.age = data.herd.lastYear - data.herd.at(a).born;
    if (const Career *c = data.careerOf(a)) {
        s.played = true;
        s.maxClass = c->maxClassCode;
        s.ps = c->ps;
        s.matchesShown = c->matchesShown();
        s.tcEver = c->tcEver;
    }
    return s;
}

// Works on its own copy, so the lists in DataSet keep their order. The comparison ignores case.
std::vector<int> sortedByName(const DataSet &data, std::vector<int> animals)
{
    std::stable_sort(animals.begin(), animals.end(),
                     [&](int a, int b) { return data.herd.at(a).name.toLower() < data.herd.at(b).name.toLower(); });
    return animals;
}

// The stallion whose crosses the pipeline's earlier run scored: the oldest
// chip-typed carrier of a disease allele (the first by name among equals), or -1.
int legacyRunStallion(const DataSet &data, const std::vector<int> &stallions)
{
    int found = -1;
    for (const int s : stallions) {
        const Animal &x = data.herd.at(s);
        const LocusCounts loci = countsOf(x.loci[0], x.loci[1]);
        // The strict comparison on the birth year keeps the earlier entry on a tie. That is the
        // first by name only because the caller passes the list already sorted.
        if (data.chip[std::size_t(s)] && (loci[Wffs] > 0 || loci[Fibrosis] > 0)
            && (found < 0 || x.born < data.herd.at(found).born))
            found = s;
    }
    return found;
}

} // namespace

// Runs over all pairs twice: once to collect kinships and their means, once to write the crosses.
// Besides returning the text it fills data.averageCrossScore, which is why data isn't const; code
// that reads those averages must run after it.
std::string crossesJson(DataSet &data)
{
    const Pedigree pedigree = data.herd.pedigree();
    const std::vector<int> stallions = sortedByName(data, data.genotypedStallions);
    std::vector<int> mares = sortedByName(data, data.genotypedMares);
    // A mare genotyped after the last cross run has no crosses yet.
    std::erase(mares, data.genotypedAfterCrossRun);
    const int legacyStallion = legacyRunStallion(data, stallions);

    // Kinships first: relatedness is measured against the average pair.
    struct PairKinship
    {
        double pedigree = 0;
        std::optional<double> realised;
        std::optional<double> foalFroh;
    };
    // A flat list with all mares of the first stallion, then of the next. The writing loop below
    // steps through it with one counter, so both loops must visit the same pairs in the same
    // order.
    std::vector<PairKinship> pairs;
    double pedigreeSum = 0, realisedSum = 0;
    int realisedCount = 0;
    for (const int s : stallions) {
        for (const int m : mares) {
            PairKinship k;
            k.pedigree = data.kinship.at(s, m);
            // Genomic values need both animals on the chip. Other pairs keep them empty and don't
            // enter the genomic mean.
            if (data.chip[std::size_t(s)] && data.chip[std::size_t(m)]) {
                k.realised = data.genomics->realisedKinship(s, m);
                k.foalFroh = data.genomics->expectedFoalFroh(s, m);
                realisedSum += *k.realised;
                ++realisedCount;
            }
            pedigreeSum += k.pedigree;
            pairs.push_back(k);
        }
    }
    // The guards give a mean of 0 when there are no pairs, or none typed on both sides, instead of
    // dividing by zero.
    const double pedigreeMean = pairs.empty() ? 0 : pedigreeSum / double(pairs.size());
    const double realisedMean = realisedCount == 0 ? 0 : realisedSum / realisedCount;
    // Rescales so that the average pair is 0 and a kinship of 1 stays 1. With a mean of 0.05, a
    // kinship of 0.24 becomes 0.19 / 0.95 = 0.2; below the mean the result is negative.
    auto relative = [](double k, double mean) { return (k - mean) / (1 - mean); };

    std::map<int, std::pair<double, int>> scores;
    JsonWriter json;
    json.beginArray();
    std::size_t pair = 0;
    for (const int s : stallions) {
        // The full siblings already born of each mare with this stallion, from the breed records.
        std::map<int, std::vector<int>> foalsByDam;
        // Grouping once per stallion saves searching his foals again for each mare. The offspring
        // list covers the whole register, hence the filter for breed horses.
        for (const int child : data.offspring[std::size_t(s)]) {
            if (data.herd.isBreedHorse(child) && data.herd.at(child).sire == s)
                foalsByDam[data.herd.at(child).dam].push_back(child);
        }
        for (const int m : mares) {
            const PairKinship &k = pairs[pair++];
            CrossInputs in;
            in.stallion = parentOf(data, s);
            in.mare = parentOf(data, m);
            in.pedigreeKinship = k.pedigree;
            in.expectedFoalFroh = k.foalFroh;
            in.genomicRelatedness = k.realised.has_value();
            // Each kinship is compared with the mean of its own kind; pedigree and genomic values
            // lie on different scales and mustn't be mixed.
            in.relatedness = k.realised ? relative(*k.realised, realisedMean) : relative(k.pedigree, pedigreeMean);
            in.relationship = closeRelationship(pedigree, s, m);
            // Without a legacy stallion the value is -1, which matches no animal, so no cross
            // carries the penalty.
            in.legacyDiseasePenalty = s == legacyStallion;
            if (const auto it = foalsByDam.find(m); it != foalsByDam.end()) {
                for (const int child : it->second)
                    in.siblings.push_back(siblingOf(data, child));
            }
            json.breakLine();
            const CrossOutcome outcome = writeCross(json, in);
            // The score counts towards both parents, giving each stallion and mare an average over
            // its own crosses.
            for (const int a : {s, m}) {
                scores[a].first += outcome.score;
                scores[a].second += 1;
            }
        }
    }
    json.endArray();
    // An animal enters the map only together with a score, so the count is at least 1. Scores of
    // 61 and 62 average 61.5 and are stored as 62.
    for (const auto &[animal, sum] : scores)
        data.averageCrossScore[animal] = int(std::lround(sum.first / sum.second));
    return json.take();
}

} // namespace sorvane::demo
