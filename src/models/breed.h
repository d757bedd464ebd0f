#pragma once

#include "models/career_stats.h"

#include <QString>

#include <optional>
#include <vector>

namespace sorvane {

namespace json {
class Object;
}

// One offspring row of a sire or dam card.
struct OffspringSummary
{
    QString name;
    std::optional<QString> maxClassCode;
    bool tcEver = false;
    std::optional<int> nMatches;
    std::optional<int> birthYear;
    std::optional<double> maxRiderHcp;
    std::optional<int> careerSeasons;
    std::optional<int> nMatchesShown;
    std::optional<QString> obsMode;

    static OffspringSummary fromJson(const json::Object &object);
};

// A sire or dam card of a breed group, with its notable offspring.
struct ProgenitorCard
{
    QString name;
    int nOffspring = 0;
    int tcOffspring = 0;
    int totalOffspringMatches = 0;
    std::optional<double> offspringMeanPs;
    std::optional<int> nOffspringWithPs;
    std::vector<OffspringSummary> offspring;

    static ProgenitorCard fromJson(const json::Object &object);
};

// One animal of the breed reference population, genotyped or not.
struct BreedHorse
{
    QString id;
    QString name;
    std::optional<QString> sex;
    std::optional<int> birthYear;
    std::optional<QString> color;
    std::optional<QString> sire;
    std::optional<QString> dam;
    CareerStats career; // always present, possibly empty
    std::optional<double> inbreedingPed;

    bool isMale() const { return sex == u"M" || sex == u"stallion"; }
    bool isFemale() const { return sex == u"F" || sex == u"mare"; }

    static BreedHorse fromJson(const json::Object &object);
};

// A breeder's line: its animals and the cards of its sires and dams, in file order.
struct BreedGroup
{
    std::vector<BreedHorse> horses;
    std::vector<ProgenitorCard> sires;
    std::vector<ProgenitorCard> dams;

    static BreedGroup fromJson(const json::Object &object);
};

} // namespace sorvane
