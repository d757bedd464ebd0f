/*
 * Sorts inbreeding percentages and changes of inbreeding into bands and gives each band's label
 * and colour. The genomic and pedigree scales search a threshold list for a band index and use it
 * to pick a row of a constant table; the change scale compares against fixed limits instead. The
 * legends are built from the same thresholds and tables, so their ranges follow any change to the
 * limits. Everything here is constant data and pure calculation, with no order of calls to
 * respect.
 */
#include "models/inbreeding_scale.h"

#include "models/band.h"
#include "models/palette.h"

namespace sorvane {

namespace {

struct InbreedingBand
{
    Text label;
    quint32 color;
    quint32 soft;
};

// Ordered from lowest to highest, because the band index is the row number. The pedigree table
// points into these rows, so a new label or colour here changes both scales, and inserting a row
// shifts the pedigree bands.
constexpr std::array<InbreedingBand, 5> kGenomic = {{
    {{u"Muy bajo", u"Very low"}, palette::inbreedingVeryLow, palette::inbreedingVeryLowSoft},
    {{u"Bajo", u"Low"}, palette::inbreedingLow, palette::inbreedingLowSoft},
    {{u"Mediano", u"Medium"}, palette::inbreedingMedium, palette::inbreedingMediumSoft},
    {{u"Alto", u"High"}, palette::inbreedingHigh, palette::inbreedingHighSoft},
    {{u"Muy alto", u"Very high"}, palette::inbreedingVeryHigh, palette::inbreedingVeryHighSoft},
}};
// Must stay ascending and hold one entry fewer than the bands, since a value past the last
// threshold takes index 4.
constexpr std::array<int, 4> kGenomicThresholds = {10, 14, 18, 21};

// Pedigree F reads on the genomic scale's upper four bands.
constexpr std::array<const InbreedingBand *, 4> kPedigree = {&kGenomic[1], &kGenomic[2], &kGenomic[3], &kGenomic[4]};
constexpr std::array<int, 3> kPedigreeThresholds = {5, 10, 15};

constexpr std::array<Band, 4> kDelta = {{
    {{u"▼ Diversidad", u"▼ Diversity"}, palette::deltaDiversity},
    {{u"▲ Leve", u"▲ Slight"}, palette::deltaSlight},
    {{u"▲ Moderado", u"▲ Moderate"}, palette::deltaModerate},
    {{u"▲ Alto", u"▲ High"}, palette::deltaHigh},
}};

// The index of the first band whose upper threshold lies above the value;
// comparisons with NaN are false, so NaN falls through to the last band.
template<std::size_t N>
int bandOf(double value, const std::array<int, N> &thresholds)
{
    // The strict comparison puts a value equal to a threshold in the band above: with 10, 14, 18,
    // 21, the value 14 fails the first two tests, passes 14 < 18 and gets band 2.
    for (std::size_t band = 0; band < N; ++band) {
        if (value < thresholds[band])
            return int(band);
    }
    return int(N);
}

QString number(int threshold)
{
    return QString::number(threshold);
}

// "<a%", "a–b%", …, "≥z%" for a list of thresholds.
template<std::size_t N>
std::array<QString, N + 1> rangesOf(const std::array<int, N> &t)
{
    std::array<QString, N + 1> ranges;
    ranges[0] = QStringLiteral("<") + number(t[0]) + u'%';
    // Each middle range runs from the previous threshold to its own, so 5, 10, 15 give "5–10%" and
    // "10–15%" between "<5%" and "≥15%".
    for (std::size_t i = 1; i < N; ++i)
        ranges[i] = number(t[i - 1]) + QStringLiteral("–") + number(t[i]) + u'%';
    ranges[N] = QStringLiteral("≥") + number(t[N - 1]) + u'%';
    return ranges;
}

} // namespace

int InbreedingScale::genomicBand(double percent)
{
    return bandOf(percent, kGenomicThresholds);
}

QString InbreedingScale::genomicLabel(Language language, double percent)
{
    return kGenomic[genomicBand(percent)].label.in(language);
}

quint32 InbreedingScale::genomicColor(double percent, bool soft)
{
    const InbreedingBand &band = kGenomic[genomicBand(percent)];
    return soft ? band.soft : band.color;
}

std::array<InbreedingScale::LegendEntry, 5> InbreedingScale::genomicLegend(Language language)
{
    const auto ranges = rangesOf(kGenomicThresholds);
    std::array<LegendEntry, 5> legend;
    for (std::size_t i = 0; i < legend.size(); ++i)
        legend[i] = {kGenomic[i].label.in(language) + u' ' + ranges[i], kGenomic[i].color};
    return legend;
}

int InbreedingScale::pedigreeBand(double percent)
{
    return bandOf(percent, kPedigreeThresholds);
}

QString InbreedingScale::pedigreeLabel(Language language, double percent)
{
    // A pedigree F of 7 % gets index 1, which points to genomic row 2, "Medium"; the same 7 % on
    // the genomic scale would be "Very low".
    return kPedigree[pedigreeBand(percent)]->label.in(language);
}

quint32 InbreedingScale::pedigreeColor(double percent, bool soft)
{
    const InbreedingBand &band = *kPedigree[pedigreeBand(percent)];
    return soft ? band.soft : band.color;
}

std::array<InbreedingScale::LegendEntry, 4> InbreedingScale::pedigreeLegend(Language language)
{
    const auto ranges = rangesOf(kPedigreeThresholds);
    std::array<LegendEntry, 4> legend;
    for (std::size_t i = 0; i < legend.size(); ++i)
        legend[i] = {kPedigree[i]->label.in(language) + u' ' + ranges[i], kPedigree[i]->color};
    return legend;
}

int InbreedingScale::deltaBand(double points)
{
    // Zero belongs here with the decreases, so a mating that leaves inbreeding unchanged gets the
    // diversity label; 5 itself already falls in band 2.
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
    return kDelta[deltaBand(points)].label.in(language);
}

quint32 InbreedingScale::deltaColor(double points)
{
    return kDelta[deltaBand(points)].color;
}

} // namespace sorvane
