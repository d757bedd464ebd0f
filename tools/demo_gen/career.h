#pragma once

#include <QString>

#include <optional>

namespace sorvane::demo {

class Random;
struct Animal;

// One animal's competition career as the registry would summarise it.
// Seasons before 2018 are known only as one registry row per tournament; for
// such careers the observed counts are those rows and the expected counts
// convert each tournament by the matches a horse plays in one of its class.
struct Career
{
    int nMatches = 0; // observed (rows before 2018, matches after)
    int nTournaments = 0;
    int nPlayed = 0;
    int careerSeasons = 0;
    int firstYear = 0;
    int lastYear = 0;
    QString maxClassCode;
    bool tcEver = false;
    int nEliteMatches = 0;
    std::optional<double> meanRiderHcp;
    std::optional<double> maxRiderHcp;
    std::optional<double> pli;
    int bppNominations = 0;
    int bppWins = 0;
    int nAwards = 0;
    QString yearsPlayed;
    std::optional<int> ps;
    std::optional<int> psObserved; // from the observed rows, before the exposure correction
    std::optional<double> tcs;
    std::optional<int> tcsMatches;
    bool tcsFewMatches = false;
    bool tcsTop10 = false;
    std::optional<double> careerConsistency;
    int ageAtDebut = 0;
    int ageAtRetirement = 0;
    double prl = 0;
    double prlAtMax = 0;
    double matchesPerSeason = 0;
    double chukersPerMatch = 0;
    int tcMatches = 0, eiMatches = 0, ahgMatches = 0, clMatches = 0, otherMatches = 0;
    bool estimated = false;
    int nMatchesExpected = 0, nEliteMatchesExpected = 0, tcMatchesExpected = 0, clMatchesExpected = 0;
    std::optional<double> pliObs;
    int nPlayers = 0;
    double weightedObserved = 0; // class-weighted observed exposure, for the observed PLI

    int matchesShown() const { return estimated ? nMatchesExpected : nMatches; }
    int tcMatchesShown() const { return estimated ? tcMatchesExpected : tcMatches; }
};

// Plays out the career of an animal from its latent ability, or none when it
// never played (or its seasons fall outside the records).
// `talent` is the animal's latent ability standardised within its birth year.
std::optional<Career> simulateCareer(const Animal &animal, double talent, int lastSeason, Random &random);

// Performance score from class-weighted matches, awards and seasons; none for
// a career too thin to score.
std::optional<int> performanceScore(double weightedMatches, int awards, int seasons, int maxClassRank);

} // namespace sorvane::demo
