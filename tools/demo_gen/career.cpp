/*
 * Plays an animal's career season by season and condenses it into a Career record. simulateCareer
 * first draws whether the animal plays at all, then for each season a level, its tournaments and,
 * through classAt, their classes; the tallies become counts, rates and scores once the loop ends.
 * performanceScore is applied twice, to the converted exposure and to the observed one. All chance
 * comes from the caller's Random, so adding, removing or moving a draw shifts what the later draws
 * receive.
 */
#include "demo_gen/career.h"

#include "demo_gen/herd.h"
#include "demo_gen/random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sorvane::demo {

namespace {

constexpr int kRecordsStart = 1985;
constexpr int kMatchSheetsFrom = 2018;

// The position in kClasses serves as the class number: classAt returns it and simulateCareer reads
// fixed slots such as 7 for TC and 4 for AHG. Reordering the table means changing both. Ranks are
// not unique, so they can't replace the position.
struct ClassInfo
{
    const char *code;
    int rank;
    double weight; // tournament weight in the performance score
    double matchesPerTournament;
};

// By level: 0 low goal … 4 Triple Crown.
const ClassInfo kClasses[] = {
    {"LG", 1, 0.12, 1.8}, {"AMG", 2, 0.25, 1.8}, {"MJ", 2, 0.25, 1.8}, {"IHG", 3, 0.4, 2.4},
    {"AHG", 4, 0.6, 3.1}, {"EI", 4, 0.6, 3.1},   {"CL", 4, 0.7, 3.1},  {"TC", 5, 1.0, 3.4},
};

// Returns an index into kClasses, not a rank. At level 3, u = 0.6 falls in the 0.5 to 0.7 band and
// gives 5, EI; from 0.7 up it gives CL.
int classAt(int level, Random &random)
{
    switch (level) {
    case 0:
        return 0;
    case 1:
        return random.chance(0.6) ? 2 : 1;
    case 2:
        return 3;
    case 3: {
        const double u = random.uniform();
        return u < 0.5 ? 4 : u < 0.7 ? 5 : 6;
    }
    default:
        return random.chance(0.65) ? 7 : 6;
    }
}

// Joins consecutive years into ranges, so 2001, 2002, 2003, 2005 becomes "2001–2003, 2005". The
// years must be ascending and without repeats.
QString yearsText(const std::vector<int> &years)
{
    QString out;
    for (std::size_t i = 0; i < years.size();) {
        std::size_t j = i;
        while (j + 1 < years.size() && years[j + 1] == years[j] + 1)
            ++j;
        if (!out.isEmpty())
            out += QStringLiteral(", ");
        out += QString::number(years[i]);
        if (j > i)
            out += u'\u2013' + QString::number(years[j]);
        i = j + 1;
    }
    return out;
}

} // namespace

// Matches and awards both level off, and seasons add at most 5. With 25 weighted matches, 3 awards
// and 4 seasons the sum is 53.7 + 6.3 + 4, giving 64. The three parts approach 100 together, so
// the clamp keeps the result at 99.
std::optional<int> performanceScore(double weightedMatches, int awards, int seasons, int maxClassRank)
{
    if (maxClassRank < 1 || weightedMatches < 0.6)
        return std::nullopt;
    const double ps = 85.0 * (1.0 - std::exp(-weightedMatches / 25.0)) + 10.0 * (1.0 - std::exp(-awards / 3.0))
        + std::min(5, seasons);
    return std::clamp(int(std::lround(ps)), 0, 99);
}

std::optional<Career> simulateCareer(const Animal &animal, double talent, int lastSeason, Random &random)
{
    // The first matching case wins, so a cloned mare gets 0.7 rather than 0.6, and an imported
    // clone gets 0.
    const double playChance = animal.imported ? 0.0
        : animal.flags & kCloneFlag           ? 0.7
        : animal.sex == 'F'                   ? 0.6
        : animal.stallion                     ? 0.25
                                              : 0.5;
    if (!random.chance(playChance))
        return std::nullopt;
    const double t = talent;
    // Low talent delays the debut: below -0.5 both comparisons add a year, so it starts at age 6
    // before the random delay. Age 8 is the latest.
    const int debut = std::min(8, 4 + (t < 0.3) + (t < -0.5) + random.poisson(0.5));
    const double keepOn = std::clamp(0.74 + 0.06 * t, 0.45, 0.9);

    Career c;
    std::vector<int> years;
    double shownWeighted = 0, levels = 0, bestLevel = 0, hcpSum = 0, hcpMatches = 0, maxHcp = 0;
    double awardRate = 0, bppRate = 0;
    std::vector<int> seasonMatches;
    int classCount[8] = {};
    int classShown[8] = {};
    // k counts years since the debut, including seasons off and those before the records, because
    // continue still runs the increment. Experience therefore builds up in years that leave no
    // trace in the career.
    for (int year = animal.born + debut, k = 0; year <= lastSeason && year - animal.born <= 19; ++year, ++k) {
        if (k > 0 && !random.chance(keepOn))
            break;
        if (k > 0 && random.chance(0.08))
            continue; // a season off
        if (year < kRecordsStart)
            continue;
        const int age = year - animal.born;
        // Experience adds 0.35 a year for three years, and each year past 15 takes off 0.3. For t
        // = 0.5, k = 10 and age 17 this is 0.3 + 0.5 + 1.05 - 0.6 = 1.25, so level 1 before the
        // noise.
        const double base = 0.3 + 1.0 * t + 0.35 * std::min(k, 3) - 0.3 * std::max(0, age - 15);
        const int level = std::clamp(int(std::lround(base + random.normal(0, 0.55))), 0, 4);
        const int tournaments = 1 + random.poisson(1.2 + 0.5 * level);
        int matches = 0;
        for (int n = 0; n < tournaments; ++n) {
            const int cls = classAt(level, random);
            const ClassInfo &info = kClasses[cls];
            // Drawing the excess over one guarantees a match per tournament and keeps the class
            // average.
            const int played = 1 + random.poisson(info.matchesPerTournament - 1);
            matches += played;
            // An early TC tournament adds 1 to the observed count but 3 (3.4 rounded) to the shown
            // count. Later seasons add the same number to both, so the shown counts are right for
            // a career spanning 2018, although one early season marks all of it as estimated.
            if (year < kMatchSheetsFrom) { // one registry row per tournament
                classCount[cls] += 1;
                classShown[cls] += int(std::lround(info.matchesPerTournament));
                c.estimated = true;
                c.weightedObserved += info.weight;
            } else {
                classCount[cls] += played;
                classShown[cls] += played;
                c.weightedObserved += info.weight * played;
            }
        }
        c.nTournaments += tournaments;
        years.push_back(year);
        seasonMatches.push_back(matches);
        levels += level;
        bestLevel = std::max<double>(bestLevel, level);
        const double hcp = std::clamp(0.5 + 1.7 * level + 0.4 * t + random.normal(0, 0.6), 0.0, 10.0);
        hcpSum += hcp * matches;
        hcpMatches += matches;
        // The seasonal maximum is at least the season's own handicap, even at the limit of 10, so
        // the career maximum can't fall below the weighted mean.
        maxHcp = std::max(maxHcp, std::min(10.0, std::round(hcp + 1 + random.poisson(1))));
        awardRate += (0.04 + 0.1 * level) * (1 + 0.5 * std::max(0.0, t));
        if (level >= 3)
            bppRate += matches * 0.06 * std::exp(0.4 * t);
    }
    // Nothing remains when the debut lies after the last season or all playing fell before the
    // records. The code below needs at least one year for front(), back() and the divisions.
    if (years.empty())
        return std::nullopt;

    int best = -1;
    for (int cls = 0; cls < 8; ++cls) {
        c.nMatches += classCount[cls];
        c.nMatchesExpected += classShown[cls];
        shownWeighted += classShown[cls] * kClasses[cls].weight;
        // The highest rank wins, then the larger count; on equal counts the later entry does, so 2
        // AMG and 2 MJ give MJ. Each kept season has at least one match, so best is a valid index
        // afterwards.
        if (classCount[cls] > 0
            && (best < 0 || kClasses[cls].rank > kClasses[best].rank
                || (kClasses[cls].rank == kClasses[best].rank && classCount[cls] >= classCount[best])))
            best = cls;
    }
    c.maxClassCode = QString::fromLatin1(kClasses[best].code);
    c.tcMatches = classCount[7];
    c.clMatches = classCount[6];
    c.eiMatches = classCount[5];
    c.ahgMatches = classCount[4];
    c.otherMatches = c.nMatches - c.tcMatches - c.clMatches - c.eiMatches - c.ahgMatches;
    c.tcMatchesExpected = classShown[7];
    c.clMatchesExpected = classShown[6];
    c.nEliteMatches = c.tcMatches;
    c.nEliteMatchesExpected = c.tcMatchesExpected;
    c.tcEver = c.tcMatches > 0;
    c.nPlayed = c.nMatches - random.binomial(c.nMatches, 0.05);
    c.careerSeasons = int(years.size());
    c.firstYear = years.front();
    c.lastYear = years.back();
    c.yearsPlayed = yearsText(years);
    c.ageAtDebut = c.firstYear - animal.born;
    c.ageAtRetirement = c.lastYear - animal.born;
    if (!random.chance(0.08) && hcpMatches > 0) { // handicaps are missing for a few careers
        c.meanRiderHcp = hcpSum / hcpMatches;
        c.maxRiderHcp = maxHcp;
    }
    c.nAwards = random.poisson(awardRate);
    c.bppNominations = random.poisson(bppRate);
    c.bppWins = random.binomial(c.bppNominations, 0.3);
    c.nPlayers = 1 + random.poisson(0.8 * c.careerSeasons);
    c.prl = levels / c.careerSeasons / 4.0;
    c.prlAtMax = bestLevel / 4.0;
    c.matchesPerSeason = double(c.matchesShown()) / c.careerSeasons;
    c.chukersPerMatch = random.uniform(1.6, 3.0);
    // Share of seasons with at least 60% of the average matches: 10, 10 and 4 average 8, the bar
    // is 4.8, and the result is 2/3. It uses the matches played even for years recorded as
    // tournament rows.
    if (c.careerSeasons >= 2) {
        double mean = 0;
        for (const int m : seasonMatches)
            mean += m;
        mean /= double(seasonMatches.size());
        int steady = 0;
        for (const int m : seasonMatches)
            steady += m >= 0.6 * mean;
        c.careerConsistency = double(steady) / double(seasonMatches.size());
    }
    // Two early AMG tournaments show why the scores differ: converted they weigh 4 × 0.25 = 1.0
    // and are scored, while the two observed rows weigh 0.5, below the 0.6 minimum, so psObserved
    // stays empty.
    c.ps = performanceScore(shownWeighted, c.nAwards, c.careerSeasons, kClasses[best].rank);
    c.psObserved = performanceScore(c.weightedObserved, c.nAwards, c.careerSeasons, kClasses[best].rank);
    if (c.tcMatchesShown() > 0) {
        const double awardsPart = c.nAwards + 2.0 * c.bppWins + 0.5 * c.bppNominations;
        c.tcs = std::min(99.9,
                         85.0 * (1 - std::exp(-c.tcMatchesShown() / 14.0)) + 15.0 * (1 - std::exp(-awardsPart / 5.0)));
        c.tcsMatches = c.tcMatchesShown();
        c.tcsFewMatches = c.tcMatchesShown() < 6;
    }
    return c;
}

} // namespace sorvane::demo
