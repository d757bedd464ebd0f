/*
 * Builds the whole simulated data set from one seed, and holds the steps that simulate careers and
 * pick the animals of the pedigree crosses. generateDataSet runs the population first and then
 * fills a single DataSet in a fixed order, later steps reading what earlier ones left there. An
 * animal is known throughout by its index in the herd, and the per-animal vectors are indexed the
 * same way, so the herd must not be reordered once they are filled. Careers sit in a dense list of
 * their own, reached through careerIndex.
 */
#include "demo_gen/data_set.h"

#include "demo_gen/inbreeding.h"
#include "demo_gen/kinship.h"
#include "demo_gen/population_simulation.h"
#include "demo_gen/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace sorvane::demo {

namespace {

// The level index stays on the 0–100 scale of the score it adjusts. Above 80
// it bends towards 100 without reaching it, so the best horses stay apart as
// measured indices do, instead of piling up at a hard ceiling.
double levelIndexScale(double adjusted)
{
    // The two branches meet at 80, so the order of scores is kept across the knee. An adjusted
    // score of 140 is one bend above it and gives 80 + 20 × (1 − 1/e), about 92.6.
    constexpr double kKnee = 80;
    constexpr double kBend = 60; // how far above the knee the curve has gone two thirds of the way
    if (adjusted <= kKnee)
        return adjusted;
    return kKnee + (100 - kKnee) * (1 - std::exp(-(adjusted - kKnee) / kBend));
}

// Appends the items not yet listed and keeps index[a] equal to a's position in list. The first
// occurrence wins, so the order of calls decides the positions; list and index must always be
// passed as the same pair.
void addUnique(std::vector<int> &list, std::unordered_map<int, std::size_t> &index, const std::vector<int> &items)
{
    for (const int a : items) {
        if (index.emplace(a, list.size()).second)
            list.push_back(a);
    }
}

// Triple Crown scores among the ten best of the careers the files carry.
void markTopTen(DataSet &data)
{
    // Reads the genotyped lists and the careers, so both must be filled before this runs.
    std::vector<std::pair<double, int>> scored;
    std::vector<char> written(std::size_t(data.herd.size()), 0);
    for (const int a : data.breedHorses())
        written[std::size_t(a)] = 1;
    for (const int a : data.genotypedAnimals())
        written[std::size_t(a)] = 1;
    for (int a = 0; a < data.herd.size(); ++a) {
        const Career *c = data.careerOf(a);
        if (written[std::size_t(a)] && c && c->tcs)
            scored.push_back({*c->tcs, a});
    }
    // Highest score first; equal scores put the higher animal index first. With fewer than ten
    // scored careers, all of them are marked.
    std::sort(scored.begin(), scored.end(), std::greater<>());
    for (std::size_t i = 0; i < scored.size() && i < 10; ++i)
        data.careers[std::size_t(data.careerIndex[std::size_t(scored[i].second)])].tcsTop10 = true;
}

} // namespace

std::vector<int> DataSet::genotypedAnimals() const
{
    std::vector<int> all = genotypedStallions;
    all.insert(all.end(), genotypedMares.begin(), genotypedMares.end());
    all.insert(all.end(), genotypedGeldings.begin(), genotypedGeldings.end());
    // Names are compared without regard to case. The sort is stable, so equal names stay in the
    // order stallions, mares, geldings.
    std::stable_sort(all.begin(), all.end(),
                     [&](int a, int b) { return herd.at(a).name.toLower() < herd.at(b).name.toLower(); });
    return all;
}

std::vector<int> DataSet::breedHorses() const
{
    std::vector<int> out;
    for (int a = 0; a < herd.size(); ++a) {
        if (herd.isBreedHorse(a))
            out.push_back(a);
    }
    return out;
}

void simulateCareers(DataSet &data)
{
    const Herd &herd = data.herd;
    // Every animal starts at -1, which careerOf turns into a null pointer; only those given a
    // career below get an index.
    data.careerIndex.assign(std::size_t(herd.size()), -1);
    const std::uint64_t careerSeed = mixSeed(data.seed, hashText("careers"));
    // Ability is judged against the animal's own crop: selection raises the breed's mean over the years.
    std::map<int, std::array<double, 3>> crop; // born → n, sum, sum of squares
    for (const Animal &x : herd.animals) {
        auto &c = crop[x.born];
        c[0] += 1;
        c[1] += x.ability;
        c[2] += double(x.ability) * x.ability;
    }
    for (int a = 0; a < herd.size(); ++a) {
        const Animal &x = herd.at(a);
        if (x.born < 1978 || x.born > herd.lastYear - 4)
            continue;
        const auto &[n, sum, squares] = crop[x.born];
        const double mean = sum / n;
        // The floor keeps sd above zero for a crop of one animal or of equal abilities, where the
        // deviation from the mean is about 0 as well. Rounding could otherwise even make the
        // variance slightly negative.
        const double sd = std::sqrt(std::max(1e-9, squares / n - mean * mean));
        // Each animal draws from a stream seeded by its own index, so the number of draws one
        // career takes cannot shift the next animal's.
        Random random(mixSeed(careerSeed, std::uint64_t(a)));
        if (auto career = simulateCareer(x, (x.ability - mean) / sd, herd.lastYear, random)) {
            // The index is taken before the push, when the size is still the new career's
            // position.
            data.careerIndex[std::size_t(a)] = int(data.careers.size());
            data.careers.push_back(*career);
        }
    }
    // The level index compares a score with the seasons of horses born around the same time.
    std::map<int, std::pair<double, int>> seasonsByYear;
    for (int a = 0; a < herd.size(); ++a) {
        // A career counts towards five birth years: a horse born in 2000 is added to 1998 through
        // 2002. Looking up one year then gives the mean over horses born within two years of it.
        if (const Career *c = data.careerOf(a))
            for (int y = herd.at(a).born - 2; y <= herd.at(a).born + 2; ++y) {
                seasonsByYear[y].first += c->careerSeasons;
                seasonsByYear[y].second += 1;
            }
    }
    for (int a = 0; a < herd.size(); ++a) {
        const int i = data.careerIndex[std::size_t(a)];
        if (i < 0)
            continue;
        Career &c = data.careers[std::size_t(i)];
        // The horse's own career was added to this entry, so count is at least 1.
        const auto &[sum, count] = seasonsByYear[herd.at(a).born];
        // Nine seasons against a mean of 4 give a factor of 1.5: a PS of 60 becomes 90, which
        // levelIndexScale bends to about 83.1.
        const double factor = std::sqrt(c.careerSeasons / (sum / count));
        // The level index is the PS on its own 0–100 scale, adjusted for how long
        // the horse played compared with horses born around the same time.
        if (c.ps)
            c.pli = levelIndexScale(*c.ps * factor);
        if (c.estimated && c.psObserved)
            c.pliObs = levelIndexScale(*c.psObserved * factor);
    }
}

void chooseMatrixAnimals(DataSet &data)
{
    const Herd &herd = data.herd;
    const int last = herd.lastYear;
    // The genotyped animals head both lists, so they are the last to be lost when take cuts a list
    // to size.
    std::vector<int> mares = data.genotypedMares;
    std::vector<int> stallions = data.genotypedStallions;
    std::vector<std::pair<int, int>> recentMares, otherMares, youngMales, importsNoPedigree;
    std::map<int, int> breedFoals;
    for (int a = 0; a < herd.size(); ++a) {
        const Animal &x = herd.at(a);
        if (herd.isBreedHorse(a) && x.born >= last - 15 && x.sire >= 0)
            ++breedFoals[x.sire];
        if (x.sex == 'F' && x.born >= last - 22 && x.born <= last - 2)
            (herd.isBreedHorse(a) ? recentMares : otherMares).push_back({-x.born, a});
        if (x.sex == 'M' && herd.isBreedHorse(a) && x.born >= last - 12 && x.born <= last - 2
            && !(x.flags & kCloneFlag))
            youngMales.push_back({-int(std::lround(x.breedingValue * 1000)), a});
        if (x.imported && x.born >= last - 35)
            importsNoPedigree.push_back({-x.born, a});
    }
    // The keys are negated, so an ascending sort puts the youngest, or the highest breeding value,
    // first; ties go to the lower index.
    std::sort(recentMares.begin(), recentMares.end());
    std::sort(otherMares.begin(), otherMares.end());
    std::sort(youngMales.begin(), youngMales.end());
    std::sort(importsNoPedigree.begin(), importsNoPedigree.end());
    for (const auto &[key, a] : recentMares)
        mares.push_back(a);
    for (const auto &[key, a] : otherMares)
        mares.push_back(a);
    // One imported stallion with no recorded pedigree: the pipeline leaves his column empty.
    if (!importsNoPedigree.empty())
        stallions.push_back(importsNoPedigree.front().second);
    // Sires rank by their number of breed foals from the last 15 years, most first, ahead of the
    // young males.
    std::vector<std::pair<int, int>> sires;
    for (const auto &[sire, count] : breedFoals)
        sires.push_back({-count, sire});
    std::sort(sires.begin(), sires.end());
    for (const auto &[key, a] : sires)
        stallions.push_back(a);
    for (const auto &[key, a] : youngMales)
        stallions.push_back(a);

    // The cut must come before the sort by name: the incoming order is the order of priority, and
    // sorting first would keep the animals early in the alphabet instead.
    auto take = [&](const std::vector<int> &from, int count) {
        std::vector<int> out;
        std::unordered_map<int, std::size_t> seen;
        addUnique(out, seen, from);
        if (int(out.size()) > count)
            out.resize(std::size_t(count));
        std::stable_sort(out.begin(), out.end(),
                         [&](int a, int b) { return herd.at(a).name.toLower() < herd.at(b).name.toLower(); });
        return out;
    };
    data.matrixMares = take(mares, data.scale.matrixMares);
    data.matrixStallions = take(stallions, data.scale.matrixStallions);
}

DataSet generateDataSet(const Scale &scale, std::uint64_t seed)
{
    DataSet data;
    data.scale = scale;
    data.seed = seed;
    data.organisationName = QStringLiteral("Haras Tres Ñires");
    data.organisationShortName = QStringLiteral("Tres Ñires");
    // Hashing a label into the seed gives each part its own random stream, so a change to the
    // draws of one leaves the others alone.
    data.genome = std::make_unique<Genome>(mixSeed(seed, hashText("genome")), scale.markers);
    data.herd = PopulationSimulation(scale, seed, *data.genome).run();
    data.offspring.assign(std::size_t(data.herd.size()), {});
    // Animals are visited by rising index, which leaves every offspring list in pedigree order.
    for (int a = 0; a < data.herd.size(); ++a) {
        for (const int p : {data.herd.at(a).sire, data.herd.at(a).dam}) {
            if (p >= 0)
                data.offspring[std::size_t(p)].push_back(a);
        }
    }

    simulateCareers(data);
    chooseGenotypedAnimals(data);
    simulateGenotypingRuns(data);
    assignIdentities(data.herd);
    markTopTen(data);
    chooseMatrixAnimals(data);

    const Pedigree pedigree = data.herd.pedigree();
    data.f = inbreedingCoefficients(pedigree);
    data.eg = equivalentGenerations(pedigree);
    data.maxGen = deepestGenerations(pedigree);
    const KinshipCalculator kinship(pedigree, mendelianVariances(pedigree, data.f));
    // Matrix animals go in first and hold no duplicates, so a matrix stallion's column equals his
    // position in matrixStallions, and likewise for the mares' rows. Genotyped animals missing
    // from the matrix follow.
    addUnique(data.kinship.stallions, data.kinship.column, data.matrixStallions);
    addUnique(data.kinship.stallions, data.kinship.column, data.genotypedStallions);
    addUnique(data.kinship.mares, data.kinship.row, data.matrixMares);
    addUnique(data.kinship.mares, data.kinship.row, data.genotypedMares);
    data.kinship.values = kinship.table(data.kinship.stallions, data.kinship.mares);

    // The simulation has added all founders by now, and Genomics needs their marker alleles ready
    // when it builds its profiles.
    data.genome->prepareMarkers();
    std::vector<int> chipAnimals;
    for (int a = 0; a < data.herd.size(); ++a) {
        if (data.chip[std::size_t(a)])
            chipAnimals.push_back(a);
    }
    data.genomics =
        std::make_unique<Genomics>(data.herd, *data.genome, mixSeed(seed, hashText("meiosis")), chipAnimals);
    return data;
}

} // namespace sorvane::demo
