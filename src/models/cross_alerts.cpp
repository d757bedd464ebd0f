/*
 * Turns the probabilities and the inbreeding change of a simulated cross into coloured alert
 * lines. The tests are independent, so a cross may raise several lines or none, and the lines keep
 * the order of the tests.
 */
#include "models/cross_alerts.h"

#include "l10n/texts/genomic_crosses_texts.h"
#include "models/cross_result.h"
#include "models/number_format.h"
#include "models/palette.h"

namespace sorvane {

namespace {

namespace crossTexts = texts::genomicCrosses;

QString percent(double fraction)
{
    return fmt::fixed(fraction * 100, 0);
}

// A share past 1 comes only from a damaged map; it raises no alert, whose
// text would read "700%".
bool atLeast(double share, double threshold)
{
    return share >= threshold && share <= 1;
}

} // namespace

// Adds up the raw values without normalising them, so the result can pass 1; a null value adds 0.
// With 0.25 under "2", 0.5 under "3" and 0.25 under "5", above gives 0.25 and the other side 0.75.
double bsiShare(const CrossResult &cross, bool above)
{
    double share = 0;
    const ProbabilityMap &distribution = cross.bsiDistribution;
    for (qsizetype i = 0; i < distribution.size(); ++i) {
        bool isClass = false;
        const int bsiClass = distribution.keyAt(i).toInt(&isClass);
        if (isClass && (bsiClass > 3) == above)
            share += distribution.valueAt(i).value_or(0.0);
    }
    return share;
}

std::vector<AlertItem> crossAlerts(const CrossResult &cross, Language language)
{
    std::vector<AlertItem> items;
    // The colour follows from the position in Kind: a new warning must stand before largeBsi
    // there, and AlertItem::warning() relies on the same order.
    const auto add = [&](AlertItem::Kind kind, const QString &text) {
        const bool warning = kind <= AlertItem::Kind::largeBsi;
        items.push_back({kind, text, warning ? palette::bad : palette::good});
    };
    const std::optional<double> delta = cross.inbreedingDelta;
    const double sprinter = cross.mstn.valueOrZero(u"sprinter");
    const double intermedio = cross.mstn.valueOrZero(u"intermedio");
    const double fondista = cross.mstn.valueOrZero(u"fondista");
    const bool hasBsi = !cross.bsiDistribution.isEmpty();

    if (delta && *delta >= 10)
        add(AlertItem::Kind::deltaHigh, crossTexts::alertDeltaHigh.in(language, fmt::fixed(*delta, 1)));
    if (atLeast(sprinter, 0.5))
        add(AlertItem::Kind::sprinter, crossTexts::alertSprinter.in(language, percent(sprinter)));
    // Strictly more than half, so atLeast does not fit: a share of exactly 0.5 raises nothing.
    if (hasBsi && bsiShare(cross, true) > 0.5 && bsiShare(cross, true) <= 1)
        add(AlertItem::Kind::largeBsi, crossTexts::alertLargeBsi.in(language, percent(bsiShare(cross, true))));
    if (atLeast(intermedio, 0.5) && atLeast(fondista, 0.25))
        add(AlertItem::Kind::middleDistance, crossTexts::alertMiddleDistance.in(language, percent(intermedio)));
    // Any positive portador++ value in either map, even 0.01, suppresses this line.
    if (!(cross.fibrosis.valueOrZero(u"portador++") > 0) && !(cross.wffs.valueOrZero(u"portador++") > 0))
        add(AlertItem::Kind::noDisease, crossTexts::alertNoDisease.in(language));
    if (hasBsi && atLeast(bsiShare(cross, false), 0.7))
        add(AlertItem::Kind::optimalBsi, crossTexts::alertOptimalBsi.in(language, percent(bsiShare(cross, false))));
    // Both ends count. A delta of 4 lies between this range and the warning from 10, so it raises
    // neither.
    if (delta && *delta >= -8 && *delta <= 0)
        add(AlertItem::Kind::openCross, crossTexts::alertOpenCross.in(language));
    return items;
}

} // namespace sorvane
