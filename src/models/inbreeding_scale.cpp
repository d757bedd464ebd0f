#include "models/inbreeding_scale.h"

#include "models/palette.h"

namespace sorvane {

namespace {

struct Band
{
    const char16_t *es;
    const char16_t *en;
    quint32 color;
    quint32 soft;
};

constexpr std::array<Band, 5> kGenomic = {{
    {u"Muy bajo", u"Very low", palette::inbreedingVeryLow, palette::inbreedingVeryLowSoft},
    {u"Bajo", u"Low", palette::inbreedingLow, palette::inbreedingLowSoft},
    {u"Mediano", u"Medium", palette::inbreedingMedium, palette::inbreedingMediumSoft},
    {u"Alto", u"High", palette::inbreedingHigh, palette::inbreedingHighSoft},
    {u"Muy alto", u"Very high", palette::inbreedingVeryHigh, palette::inbreedingVeryHighSoft},
}};
constexpr std::array<int, 4> kGenomicThresholds = {10, 14, 18, 21};

constexpr std::array<Band, 4> kDelta = {{
    {u"▼ Diversidad", u"▼ Diversity", palette::deltaDiversity, palette::deltaDiversity},
    {u"▲ Leve", u"▲ Slight", palette::deltaSlight, palette::deltaSlight},
    {u"▲ Moderado", u"▲ Moderate", palette::deltaModerate, palette::deltaModerate},
    {u"▲ Alto", u"▲ High", palette::deltaHigh, palette::deltaHigh},
}};

QString labelOf(const Band &band, Language language)
{
    return pick(language, band.es, band.en);
}

} // namespace

int InbreedingScale::genomicBand(double percent)
{
    // Comparisons with NaN are false, so NaN falls through to the last band.
    for (int band = 0; band < int(kGenomicThresholds.size()); ++band) {
        if (percent < kGenomicThresholds[band])
            return band;
    }
    return 4;
}

QString InbreedingScale::genomicLabel(Language language, double percent)
{
    return labelOf(kGenomic[genomicBand(percent)], language);
}

quint32 InbreedingScale::genomicColor(double percent, bool soft)
{
    const Band &band = kGenomic[genomicBand(percent)];
    return soft ? band.soft : band.color;
}

std::array<InbreedingScale::LegendEntry, 5> InbreedingScale::genomicLegend(Language language)
{
    const auto number = [](int threshold) { return QString::number(threshold); };
    const std::array<QString, 5> ranges = {
        QStringLiteral("<") + number(kGenomicThresholds[0]) + u'%',
        number(kGenomicThresholds[0]) + QStringLiteral("–") + number(kGenomicThresholds[1]) + u'%',
        number(kGenomicThresholds[1]) + QStringLiteral("–") + number(kGenomicThresholds[2]) + u'%',
        number(kGenomicThresholds[2]) + QStringLiteral("–") + number(kGenomicThresholds[3]) + u'%',
        QStringLiteral("≥") + number(kGenomicThresholds[3]) + u'%',
    };
    std::array<LegendEntry, 5> legend;
    for (std::size_t i = 0; i < legend.size(); ++i)
        legend[i] = {labelOf(kGenomic[i], language) + u' ' + ranges[i], kGenomic[i].color};
    return legend;
}

int InbreedingScale::deltaBand(double points)
{
    if (points <= 0)
        return 0;
    if (points < 5)
        return 1;
    if (points < 10)
        return 2;
    return 3; // from 10, and NaN
}

QString InbreedingScale::deltaLabel(Language language, double points)
{
    return labelOf(kDelta[deltaBand(points)], language);
}

quint32 InbreedingScale::deltaColor(double points)
{
    return kDelta[deltaBand(points)].color;
}

} // namespace sorvane
