#pragma once

#include <QString>

#include <optional>

namespace sorvane {

namespace json {
class Object;
}

// Rank of a competition class code (TC 5; CL, EI, AHG 4; IHG 3; MJ, AMG 2;
// LG 1; anything else 0), matched exactly.
int classRank(const std::optional<QString> &code);
// Display text of a class code, the same in both languages; "—" when absent.
QString classLabel(const std::optional<QString> &code);

// One animal's competition career (careers.json, or embedded in a breed horse).
// Every key is optional; absent stays absent.
struct CareerStats
{
    std::optional<int> nMatches;
    std::optional<int> nTournaments;
    std::optional<int> nPlayed;
    std::optional<int> careerSeasons;
    std::optional<int> firstYear;
    std::optional<int> lastYear;
    std::optional<QString> maxClassCode;
    bool tcEver = false;
    std::optional<int> nEliteMatches;
    std::optional<double> meanRiderHcp;
    std::optional<double> maxRiderHcp;
    std::optional<double> pli;
    std::optional<QString> context;
    std::optional<int> bppNominations;
    std::optional<int> bppWins;
    std::optional<int> nAwards;
    std::optional<QString> yearsPlayed;
    std::optional<int> ps; // Performance Score 0–100; absent = no scorable career
    std::optional<double> tcs;
    std::optional<int> tcsMatches;
    bool tcsFewMatches = false;
    bool tcsTop10 = false;
    std::optional<double> careerConsistency;
    std::optional<int> ageAtDebut;
    std::optional<int> ageAtRetirement;
    std::optional<double> prl;
    std::optional<double> prlAtMax;
    std::optional<double> matchesPerSeason;
    std::optional<double> chukersPerMatch;
    int tcMatches = 0;
    int eiMatches = 0;
    int ahgMatches = 0;
    int clMatches = 0;
    int otherMatches = 0;
    std::optional<int> nMatchesExpected;
    std::optional<int> nEliteMatchesExpected;
    std::optional<int> tcMatchesExpected;
    std::optional<int> clMatchesExpected;
    std::optional<QString> obsMode;
    std::optional<QString> exposureSrc;
    std::optional<double> pliObs;

    int maxClassRank() const { return classRank(maxClassCode); }
    QString maxClassLabel() const { return classLabel(maxClassCode); }
    // "—", a single year, or "first – last" (spaced en dash).
    QString careerSpan() const;
    // Matches were estimated rather than observed match by match.
    bool isEstimated() const;
    int matchesShown() const;
    int eliteMatchesShown() const;

    static CareerStats fromJson(const json::Object &object);
};

} // namespace sorvane
