/*
 * Maps an inbreeding coefficient or a risk word to one of five bands, from which callers take a
 * label, a colour or the legend. The tables are parallel: an index found in the bounds or the risk
 * words selects the entry at the same position in a band table, so their orders must agree.
 */
#include "models/pedigree_f_scale.h"

#include "models/number_format.h"
#include "models/palette.h"

#include <array>

namespace sorvane {

namespace {

// Must ascend, since the first bound above F decides; four bounds separate five bands.
constexpr std::array<double, 4> kBounds = {0.03125, 0.0625, 0.093, 0.125};

constexpr std::array<Band, 5> kBands = {{
    {{u"Bajo", u"Low"}, palette::good},
    {{u"Moderado", u"Moderate"}, palette::caution},
    {{u"Moderado-alto", u"Moderate-high"}, palette::pedigreeModerateHigh},
    {{u"Alto", u"High"}, palette::inbreedingHigh},
    {{u"Muy alto", u"Very high"}, palette::bad},
}};

// The pair screen's words: the same bands, the second one named "Medium".
constexpr std::array<Band, 5> kRiskBands = {{
    kBands[0],
    {{u"Mediano", u"Medium"}, palette::caution},
    kBands[2],
    kBands[3],
    kBands[4],
}};

constexpr std::array<QStringView, 5> kRiskWords = {u"low", u"moderate", u"moderate-high", u"high", u"very high"};

} // namespace

const Band &PedigreeFScale::band(double f)
{
    for (std::size_t i = 0; i < kBounds.size(); ++i) {
        // The comparison is strict: 0.0625 fails the first two tests and passes at 0.093, giving
        // kBands[2].
        if (f < kBounds[i]) // false for NaN, which ends in the last band
            return kBands[i];
    }
    return kBands.back();
}

QString PedigreeFScale::fBandLabel(double f, Language language)
{
    return band(f).label.in(language);
}

quint32 PedigreeFScale::fBandColor(double f)
{
    return band(f).color;
}

const Band &PedigreeFScale::riskBand(QStringView riskLevel)
{
    for (std::size_t i = 0; i < kRiskWords.size(); ++i) {
        // The match is exact and case-sensitive, so "Low" ends in the last band.
        if (riskLevel == kRiskWords[i])
            return kRiskBands[i];
    }
    return kRiskBands.back();
}

QString PedigreeFScale::legend(Language language, bool riskWords)
{
    std::array<double, kBounds.size()> percents{};
    for (std::size_t i = 0; i < kBounds.size(); ++i)
        percents[i] = kBounds[i] * 100;
    return bandsLegend(riskWords ? kRiskBands : kBands, percents, language);
}

QString PedigreeFScale::fmtPct(double f)
{
    // The unrounded percentage picks the decimals: 0.00999 is 0.999 %, so two.
    return fmt::percent(f, f * 100 >= 1 ? 1 : 2, u" %");
}

} // namespace sorvane
