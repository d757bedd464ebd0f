#pragma once

#include "l10n/language.h"

#include <QString>

#include <vector>

namespace sorvane {

struct BreedHorse;
struct CareerStats;
struct Horse;

// What one card of the animals list shows, decided once from the records so
// that painting only draws.
struct BreedHorseCardData
{
    struct Badge
    {
        QString text;
        quint32 color = 0;
        quint32 fill = 0; // 0: the colour at low opacity
    };
    struct Fact
    {
        QString label;
        QString value;
        quint32 color = 0;
    };

    bool male = false;
    QString name;
    QString subLine;
    std::vector<Badge> badges;
    bool showFacts = false;
    std::vector<Fact> facts;
    std::vector<Badge> inbreedingPills; // shown with a glossary link when not empty
};

BreedHorseCardData buildBreedHorseCard(const BreedHorse &horse, const Horse *genotyped, const CareerStats &career,
                                       Language language);

} // namespace sorvane
