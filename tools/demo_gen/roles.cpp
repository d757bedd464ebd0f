// Which animals the breeder genotyped, and the identifiers of the register.

#include "demo_gen/data_set.h"

#include "demo_gen/random.h"

#include "data/name_slug.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace sorvane::demo {

namespace {

int foalsSince(const DataSet &data, int animal, int year)
{
    int n = 0;
    for (const int child : data.offspring[std::size_t(animal)])
        n += data.herd.isBreedHorse(child) && data.herd.at(child).born >= year;
    return n;
}

// Sorts candidates by a key, largest first, and appends those not yet chosen.
template<class Key>
void appendBest(std::vector<int> &chosen, std::vector<int> candidates, int count, Key key)
{
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) { return key(a) > key(b); });
    for (const int a : candidates) {
        if (int(chosen.size()) >= count)
            return;
        if (std::find(chosen.begin(), chosen.end(), a) == chosen.end())
            chosen.push_back(a);
    }
}

bool sameParents(const Herd &herd, int a, int b)
{
    return herd.at(a).sire >= 0 && herd.at(a).sire == herd.at(b).sire && herd.at(a).dam == herd.at(b).dam;
}

} // namespace

void chooseGenotypedAnimals(DataSet &data)
{
    const Herd &herd = data.herd;
    const Scale &scale = data.scale;
    const int last = herd.lastYear;
    std::vector<int> outsideSires, lineSires, youngColts, broodmares, youngFillies, playingMales;
    for (int a = 0; a < herd.size(); ++a) {
        const Animal &x = herd.at(a);
        const bool line = herd.isBreedHorse(a);
        if (x.sex == 'M') {
            if (x.stallion && !line && foalsSince(data, a, last - 12) > 0)
                outsideSires.push_back(a);
            if (x.stallion && line && x.born <= last - 4 && foalsSince(data, a, last - 12) > 0)
                lineSires.push_back(a);
            // Colts typed before they breed are young: an older stallion of
            // the lines is typed for the foals he has there.
            if (line && x.born >= last - 6 && x.born <= last - 2 && !(x.flags & kCloneFlag))
                youngColts.push_back(a);
            if (line && !x.stallion && x.born >= last - 16 && x.born <= last - 5 && data.careerOf(a))
                playingMales.push_back(a);
        } else if (line) {
            if (foalsSince(data, a, last - 10) > 0)
                broodmares.push_back(a);
            if (x.born >= last - 8 && x.born <= last - 2)
                youngFillies.push_back(a);
        }
    }
    auto foals = [&](int years) { return [&data, years, last](int a) { return foalsSince(data, a, last - years); }; };
    std::vector<int> &stallions = data.genotypedStallions;
    appendBest(stallions, outsideSires, scale.outsideGenotypedStallions, foals(12));
    const int young = std::max(1, scale.genotypedStallions / 4);
    appendBest(stallions, lineSires, scale.genotypedStallions - young, foals(12));
    appendBest(stallions, youngColts, scale.genotypedStallions, [&](int a) { return herd.at(a).breedingValue; });

    std::vector<int> &mares = data.genotypedMares;
    appendBest(mares, broodmares, scale.genotypedMares * 3 / 4, foals(10));
    appendBest(mares, youngFillies, scale.genotypedMares, [&](int a) { return herd.at(a).ability; });

    // At least one stallion and mare of the crosses are full siblings, as
    // embryo transfer makes common: swap in a colt with a sister among the mares.
    bool fullSiblings = false;
    for (const int s : stallions)
        for (const int m : mares)
            fullSiblings = fullSiblings || sameParents(herd, s, m);
    if (!fullSiblings) {
        for (const int colt : youngColts) {
            const bool hasSister =
                std::any_of(mares.begin(), mares.end(), [&](int m) { return sameParents(herd, colt, m); });
            if (hasSister && std::find(stallions.begin(), stallions.end(), colt) == stallions.end()) {
                stallions.back() = colt;
                break;
            }
        }
    }

    appendBest(data.genotypedGeldings, playingMales, scale.genotypedGeldings, [&](int a) {
        const Career *c = data.careerOf(a);
        return c && c->ps ? *c->ps : -1;
    });

    // Older animals were often typed for MSTN alone, by PCR, before chips were in use.
    data.chip.assign(std::size_t(herd.size()), 0);
    data.pcrOnly.assign(std::size_t(herd.size()), 0);
    Random random(mixSeed(data.seed, hashText("pcr")));
    for (const std::vector<int> *list : {&stallions, &mares}) {
        int pcr = 0;
        for (const int a : *list) {
            const bool old = herd.at(a).born <= last - 10;
            const bool chosen = old && pcr < int(list->size()) * 15 / 100 + 1 && random.chance(0.3);
            pcr += chosen;
            (chosen ? data.pcrOnly : data.chip)[std::size_t(a)] = 1;
        }
    }
    for (const int a : data.genotypedGeldings)
        data.chip[std::size_t(a)] = 1;
}

void simulateGenotypingRuns(DataSet &data)
{
    // A chip now and then gives no call at one locus; the breeder's file then
    // lacks that result, and the crosses of the animal lack its outcomes.
    constexpr double kExtensionNoCallRate = 0.03;
    const Herd &herd = data.herd;
    data.extensionNoCall.assign(std::size_t(herd.size()), 0);
    Random random(mixSeed(data.seed, hashText("extension no-call")));
    for (const int a : data.genotypedAnimals()) {
        if (data.chip[std::size_t(a)] && random.chance(kExtensionNoCallRate))
            data.extensionNoCall[std::size_t(a)] = 1;
    }
    // The youngest chip-typed mare was genotyped after the last run of the
    // cross simulations: she is in the roster without any cross.
    for (const int a : data.genotypedMares) {
        if (!data.chip[std::size_t(a)])
            continue;
        const int best = data.genotypedAfterCrossRun;
        if (best < 0 || herd.at(a).born > herd.at(best).born)
            data.genotypedAfterCrossRun = a;
    }
}

void assignIdentities(Herd &herd)
{
    QSet<QString> used;
    for (int a = 0; a < herd.size(); ++a) {
        Animal &x = herd.at(a);
        QString base = slug(x.name);
        if (base.isEmpty())
            base = QStringLiteral("horse");
        QString id = base;
        if (used.contains(id))
            id = base + u'_' + QString::number(x.born);
        for (int k = 2; used.contains(id); ++k)
            id = base + u'_' + QString::number(x.born) + u'_' + QString::number(k);
        used.insert(id);
        x.id = id;
        // A stud-book number: a scrambled but one-to-one function of the animal's place.
        x.registerId = QStringLiteral("SB%1").arg(1000000 + (qint64(a) * 7368787) % 9000000);
    }
}

} // namespace sorvane::demo
