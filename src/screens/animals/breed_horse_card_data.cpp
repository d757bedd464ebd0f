/*
 * Turns a horse, its optional genotyped record and its career figures into the finished texts and
 * colours of one card. A missing value simply adds no entry, so the vectors hold just what is to
 * be drawn, in drawing order. Layout and painting later walk these vectors by index.
 */
#include "screens/animals/breed_horse_card_data.h"

#include "l10n/texts/controls_texts.h"
#include "l10n/texts/herd_texts.h"
#include "models/breed.h"
#include "models/career_scale.h"
#include "models/horse.h"
#include "models/inbreeding_scale.h"
#include "models/number_format.h"
#include "models/ps_tier.h"
#include "theme/colors.h"

namespace sorvane {

namespace {

// Takes a fraction, not a percentage: 0.125 gives 12.5 and the percent sign.
QString percent(double fraction)
{
    return fmt::fixed(fraction * 100, 1) + u'%';
}

} // namespace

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
    // Joining only the known facts avoids stray separators; with none known the line is empty and
    // the layout gives it no space.
    d.subLine = facts.join(QStringLiteral("  ·  "));

    // A null g means no genotyped record and gives neither badge.
    if (g) {
        if (g->isPcrMstnOnly())
            d.badges.push_back({texts::herd::speedGenePcr.in(lang), palette::caution, 0});
        else
            d.badges.push_back({texts::herd::genomic.in(lang), palette::good, palette::genomicFill});
    }
    if (c.maxClassCode)
        d.badges.push_back({c.maxClassLabel(), CareerScale::classRankColor(c.maxClassRank()), 0});
    if (g && g->cs)
        d.badges.push_back({texts::herd::averageCs.in(lang, *g->cs), CareerScale::averageCsColor(*g->cs), 0});
    if (c.ps) {
        const quint32 tier = PsTier::color(*c.ps);
        d.badges.push_back({PsTier::label(*c.ps, lang), tier, 0});
        d.badges.push_back({QStringLiteral("PS ") + QString::number(*c.ps), tier, 0});
    }
    if (c.tcs)
        d.badges.push_back({QStringLiteral("TCS ") + fmt::fixed(*c.tcs, 1), palette::tcsTopText, 0});
    // Needs a value above zero and more than one season. An unknown season count is taken as 0, so
    // it suppresses the badge just as a single season does.
    if (c.pli && *c.pli > 0 && c.careerSeasons.value_or(0) > 1)
        d.badges.push_back({QStringLiteral("PLI ") + fmt::fixed(*c.pli, 1), CareerScale::pliColor(*c.pli), 0});

    // Retirement age opens the facts row without adding a fact of its own, so showFacts can be
    // true while facts is empty; the layout handles that case. A mean handicap alone does not open
    // the row.
    d.showFacts = c.ageAtDebut || c.ageAtRetirement || c.maxRiderHcp || c.careerSeasons;
    if (d.showFacts) {
        if (c.ageAtDebut)
            d.facts.push_back({texts::herd::debut.in(lang), QString::number(*c.ageAtDebut) + u'y', palette::skyBlue});
        if (c.careerSeasons)
            d.facts.push_back({texts::herd::seasons.in(lang), QString::number(*c.careerSeasons),
                               CareerScale::seasonsColor(*c.careerSeasons)});
        if (c.maxRiderHcp)
            d.facts.push_back({texts::herd::maxHcp.in(lang), fmt::fixed(*c.maxRiderHcp, 0), palette::hcpLilac});
        if (c.meanRiderHcp)
            d.facts.push_back({texts::herd::meanHcp.in(lang), fmt::fixed(*c.meanRiderHcp, 1), palette::hcpLilac});
    }

    if (g && g->inbreeding) {
        // The colour scales take percentages while percent() takes the fraction, hence the
        // separate multiplication.
        const double pct = *g->inbreeding * 100;
        d.inbreedingPills.push_back({texts::controls::genomicFroh.in(lang, percent(*g->inbreeding)),
                                     InbreedingScale::genomicColor(pct, true), 0});
    }
    // The genotyped record's pedigree value wins over the breed record's. A stored 0 counts as
    // present, because the test is for a value and not for its size.
    const std::optional<double> f = g && g->inbreedingPed ? g->inbreedingPed : horse.inbreedingPed;
    if (f)
        d.inbreedingPills.push_back(
            {texts::controls::pedigreeF.in(lang, percent(*f)), InbreedingScale::pedigreeColor(*f * 100, true), 0});
    return d;
}

} // namespace sorvane
