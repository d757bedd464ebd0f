#include "screens/animals/breed_horse_card_data.h"

#include "models/breed.h"
#include "models/horse.h"
#include "models/inbreeding_scale.h"
#include "models/number_format.h"
#include "models/ps_tier.h"
#include "theme/colors.h"

namespace sorvane {

namespace {

constexpr quint32 kGenomicText = color::good;
constexpr quint32 kGenomicFill = color::genomicFill;
constexpr quint32 kTcsGold = color::tcsTopText;
constexpr quint32 kDebutBlue = color::skyBlue;
constexpr quint32 kHcpLilac = 0xFFCE93D8;

QString percent(double fraction)
{
    return fmt::fixed(fraction * 100, 1) + u'%';
}

} // namespace

const Horse *cardGenotypedRecord(const Horse *byId, bool hasGenomics)
{
    return hasGenomics && byId && byId->mstn ? byId : nullptr;
}

quint32 classRankColor(int rank)
{
    switch (rank) {
    case 5:
        return 0xFF1565C0;
    case 4:
        return 0xFF66BB6A;
    case 3:
        return 0xFF558B2F;
    case 2:
        return 0xFFFFB74D;
    default:
        return 0xFF98A39C;
    }
}

quint32 averageCsColor(int cs)
{
    return cs < 55 ? 0xFFC62828 : cs < 75 ? 0xFFE65100 : 0xFF2E7D32;
}

quint32 pliColor(double pli)
{
    return pli >= 30 ? 0xFF66BB6A : pli >= 15 ? 0xFFFFB74D : 0xFF98A39C;
}

quint32 seasonsColor(int seasons)
{
    return seasons >= 6 ? 0xFF66BB6A : seasons >= 3 ? 0xFFFFB74D : 0xFF98A39C;
}

quint32 pedigreeFColor(double f)
{
    return f >= 0.15 ? 0xFFC62828 : f >= 0.10 ? 0xFFFF7043 : f >= 0.05 ? 0xFFFFB74D : 0xFF66BB6A;
}

BreedHorseCardData buildBreedHorseCard(const BreedHorse &horse, const Horse *g, const CareerStats &c, Language lang)
{
    BreedHorseCardData d;
    d.male = horse.isMale();
    d.name = horse.name;
    QStringList facts;
    if (horse.birthYear)
        facts << QString::number(*horse.birthYear);
    if (horse.sire)
        facts << *horse.sire;
    if (horse.color)
        facts << *horse.color;
    d.subLine = facts.join(QStringLiteral("  ·  "));

    if (g) {
        if (g->isPcrMstnOnly())
            d.badges.push_back({QStringLiteral("Speed gene (PCR)"), color::caution, 0});
        else
            d.badges.push_back({pick(lang, u"Genómica", u"Genomic"), kGenomicText, kGenomicFill});
    }
    if (c.maxClassCode)
        d.badges.push_back({c.maxClassLabel(), classRankColor(c.maxClassRank()), 0});
    if (g && g->cs)
        d.badges.push_back({pick(lang, u"CS medio", u"Avg CS") + u' ' + QString::number(*g->cs), averageCsColor(*g->cs), 0});
    if (c.ps) {
        const quint32 tier = PsTier::color(*c.ps);
        d.badges.push_back({PsTier::label(*c.ps, lang), tier, 0});
        d.badges.push_back({QStringLiteral("PS ") + QString::number(*c.ps), tier, 0});
    }
    if (c.tcs)
        d.badges.push_back({QStringLiteral("TCS ") + fmt::fixed(*c.tcs, 1), kTcsGold, 0});
    if (c.pli && *c.pli > 0 && c.careerSeasons.value_or(0) > 1)
        d.badges.push_back({QStringLiteral("PLI ") + fmt::fixed(*c.pli, 1), pliColor(*c.pli), 0});

    d.showFacts = c.ageAtDebut || c.ageAtRetirement || c.maxRiderHcp || c.careerSeasons;
    if (d.showFacts) {
        if (c.ageAtDebut)
            d.facts.push_back({QStringLiteral("Debut"), QString::number(*c.ageAtDebut) + u'y', kDebutBlue});
        if (c.careerSeasons)
            d.facts.push_back({pick(lang, u"Temporadas", u"Seasons"), QString::number(*c.careerSeasons),
                               seasonsColor(*c.careerSeasons)});
        if (c.maxRiderHcp)
            d.facts.push_back({pick(lang, u"HCP máx.", u"Max HCP"), fmt::fixed(*c.maxRiderHcp, 0), kHcpLilac});
        if (c.meanRiderHcp)
            d.facts.push_back({pick(lang, u"HCP medio", u"Mean HCP"), fmt::fixed(*c.meanRiderHcp, 1), kHcpLilac});
    }

    if (g && g->inbreeding) {
        const double pct = *g->inbreeding * 100;
        d.inbreedingPills.push_back({pick(lang, u"Genómica (FROH)", u"Genomic (FROH)") + u' ' + percent(*g->inbreeding),
                                     InbreedingScale::genomicColor(pct, true), 0});
    }
    const std::optional<double> f = g && g->inbreedingPed ? g->inbreedingPed : horse.inbreedingPed;
    if (f)
        d.inbreedingPills.push_back({pick(lang, u"Pedigrí (F)", u"Pedigree (F)") + u' ' + percent(*f), pedigreeFColor(*f), 0});
    return d;
}

} // namespace sorvane
