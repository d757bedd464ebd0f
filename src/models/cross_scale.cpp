/*
 * Turns the figures of a cross into colours, bands and short phrases, keeping no state between
 * calls. The colour scales and the retirement bands test their thresholds from the highest down,
 * while the pedigree bands are searched upwards through a table that also supplies their legend.
 * The two foal readings look up three probabilities, let firstLargest choose one, and use its
 * index to pick the wording.
 */
#include "models/cross_scale.h"

#include "models/marker_scale.h"
#include "models/palette.h"
#include "models/probability_map.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sorvane {

namespace {

// Index of the largest of three values; a tie goes to the earlier one.
int firstLargest(double a, double b, double c)
{
    if (a >= b && a >= c)
        return 0;
    // With 0.2, 0.4 and 0.4 the first test fails and this one holds, giving 1.
    if (b >= a && b >= c)
        return 1;
    return 2;
}

} // namespace

quint32 CrossScale::scoreColor(double score)
{
    // A NaN score fails both comparisons and comes out as bad.
    if (score >= 75)
        return palette::good;
    if (score >= 50)
        return palette::caution;
    return palette::bad;
}

quint32 CrossScale::componentColor(double points)
{
    if (points >= 70)
        return palette::good;
    if (points >= 40)
        return palette::caution;
    return palette::bad;
}

double CrossScale::componentFill(double points)
{
    // NaN has to be caught first, since std::clamp would hand it back unchanged.
    if (std::isnan(points))
        return 0;
    return std::clamp(points / 100, 0.0, 1.0);
}

namespace {

// Ascending upper bounds of the first four bands; the last band has none, so there must be one
// band more than bounds.
constexpr std::array<double, 4> kPedigreeFBounds = {3.125, 6.25, 9.3, 12.5};
constexpr std::array<Band, 5> kPedigreeFBands = {{
    {{u"Bajo", u"Low"}, palette::good},
    {{u"Mediano", u"Medium"}, palette::caution},
    {{u"Mediano-alto", u"Medium-high"}, palette::pedigreeFMediumHigh},
    {{u"Alto", u"High"}, palette::pedigreeFHigh},
    {{u"Muy alto", u"Very high"}, palette::bad},
}};

} // namespace

Band CrossScale::pedigreeF(double percent)
{
    // From the bottom up; NaN fails every test and lands in the top band.
    for (std::size_t i = 0; i < kPedigreeFBounds.size(); ++i) {
        // A value on a bound moves up: 6.25 is not below 6.25 but is below 9.3, so index 2,
        // Medium-high, is returned.
        if (percent < kPedigreeFBounds[i])
            return kPedigreeFBands[i];
    }
    return kPedigreeFBands.back();
}

QString CrossScale::pedigreeFLegend(Language language)
{
    return bandsLegend(kPedigreeFBands, kPedigreeFBounds, language);
}

QString CrossScale::mstnReading(const ProbabilityMap &mstn, Language language)
{
    // Same order as the arguments of firstLargest below, whose result indexes this array.
    static constexpr Text kReadings[] = {
        {u"Intermedio esperado", u"Intermediate expected"},
        {u"Fondista probable", u"Stayer likely"},
        {u"Sprinter − penalizado", u"Sprinter − penalized"},
    };
    const int best =
        firstLargest(mstn.valueOrZero(u"intermedio"), mstn.valueOrZero(u"fondista"), mstn.valueOrZero(u"sprinter"));
    return kReadings[best].in(language);
}

QString CrossScale::temperamentReading(const ProbabilityMap &temperament, Language language)
{
    // The same words as the temperament of a genotyped animal.
    static const QString kStored[] = {QStringLiteral("curioso"), QStringLiteral("vigilante"),
                                      QStringLiteral("vigilante++")};
    const int best = firstLargest(temperament.valueOrZero(u"curioso"), temperament.valueOrZero(u"vigilante"),
                                  temperament.valueOrZero(u"vigilante++"));
    return MarkerScale::temperament(kStored[best], language).text;
}

Band CrossScale::retirement(double age)
{
    // An age of NaN fails both tests and reads as a short career.
    if (age >= 12)
        return {{u"Longevo", u"Long career"}, palette::good};
    if (age >= 9)
        return {Text::same(u"Normal"), palette::caution};
    return {{u"Joven", u"Short career"}, palette::bad};
}

} // namespace sorvane
