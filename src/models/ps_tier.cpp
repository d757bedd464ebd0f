#include "models/ps_tier.h"

#include "models/band.h"
#include "models/palette.h"

#include <array>

namespace sorvane {

namespace {

constexpr std::array<Band, 4> kTiers = {{
    {Text::same(u"Base"), palette::tierBase},
    {{u"Medio", u"Mid"}, palette::tierMid},
    {{u"Alto", u"High"}, palette::tierHigh},
    {{u"Élite", u"Elite"}, palette::tierElite},
}};

} // namespace

int PsTier::band(double score)
{
    // From the top down; NaN fails every test and lands in tier 0.
    if (score >= 60)
        return 3;
    if (score >= 25)
        return 2;
    if (score >= 14)
        return 1;
    return 0;
}

QString PsTier::label(double score, Language language)
{
    return kTiers[band(score)].label.in(language);
}

quint32 PsTier::color(double score)
{
    return kTiers[band(score)].color;
}

} // namespace sorvane
