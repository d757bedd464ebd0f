#include "models/inbreeding_scale.h"
#include "models/palette.h"
#include "models/ps_tier.h"
#include "support/gtest_qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace sorvane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(InbreedingScale, GenomicBands)
{
    const struct
    {
        double percent;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
        quint32 soft;
    } cases[] = {
        {-1, u"Very low", u"Muy bajo", 0xFF1B5E20, 0xFF43A047},
        {9.999, u"Very low", u"Muy bajo", 0xFF1B5E20, 0xFF43A047},
        {10, u"Low", u"Bajo", 0xFF2E7D32, 0xFF66BB6A},
        {14, u"Medium", u"Mediano", 0xFFF9A825, 0xFFFFB74D},
        {17.99, u"Medium", u"Mediano", 0xFFF9A825, 0xFFFFB74D},
        {18, u"High", u"Alto", 0xFFE65100, 0xFFFF7043},
        {21, u"Very high", u"Muy alto", 0xFFB71C1C, 0xFFC62828},
        {kNaN, u"Very high", u"Muy alto", 0xFFB71C1C, 0xFFC62828},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(InbreedingScale::genomicLabel(Language::en, c.percent), QStringView(c.en)) << c.percent;
        EXPECT_EQ(InbreedingScale::genomicLabel(Language::es, c.percent), QStringView(c.es)) << c.percent;
        EXPECT_EQ(InbreedingScale::genomicColor(c.percent), c.color) << c.percent;
        EXPECT_EQ(InbreedingScale::genomicColor(c.percent, true), c.soft) << c.percent;
    }
}

TEST(InbreedingScale, LegendUsesStrongColoursInBothLanguages)
{
    const auto en = InbreedingScale::genomicLegend(Language::en);
    const QStringList texts = {en[0].text, en[1].text, en[2].text, en[3].text, en[4].text};
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Very low <10%"), QStringLiteral("Low 10–14%"), QStringLiteral("Medium 14–18%"), QStringLiteral("High 18–21%"),
                                  QStringLiteral("Very high ≥21%")}));
    const auto es = InbreedingScale::genomicLegend(Language::es);
    EXPECT_EQ(es[0].text, u"Muy bajo <10%");
    EXPECT_EQ(es[4].text, u"Muy alto ≥21%");
    const double inBand[] = {5, 12, 16, 19, 30};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(en[std::size_t(i)].color, InbreedingScale::genomicColor(inBand[i]));
        EXPECT_EQ(es[std::size_t(i)].color, en[std::size_t(i)].color);
    }
}

TEST(InbreedingScale, DeltaBands)
{
    const struct
    {
        double points;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
    } cases[] = {
        {-3, u"▼ Diversity", u"▼ Diversidad", 0xFF2E7D32}, {0, u"▼ Diversity", u"▼ Diversidad", 0xFF2E7D32},
        {0.01, u"▲ Slight", u"▲ Leve", 0xFFF9A825},        {4.99, u"▲ Slight", u"▲ Leve", 0xFFF9A825},
        {5, u"▲ Moderate", u"▲ Moderado", 0xFFE65100},     {10, u"▲ High", u"▲ Alto", 0xFFB71C1C},
        {kNaN, u"▲ High", u"▲ Alto", 0xFFB71C1C},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(InbreedingScale::deltaLabel(Language::en, c.points), QStringView(c.en)) << c.points;
        EXPECT_EQ(InbreedingScale::deltaLabel(Language::es, c.points), QStringView(c.es)) << c.points;
        EXPECT_EQ(InbreedingScale::deltaColor(c.points), c.color) << c.points;
    }
}

TEST(PsTier, Tiers)
{
    const struct
    {
        double score;
        int band;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
    } cases[] = {
        {0, 0, u"Base", u"Base", 0xFF9E9E9E},    {13, 0, u"Base", u"Base", 0xFF9E9E9E},
        {14, 1, u"Mid", u"Medio", 0xFFFFB74D},   {24.9, 1, u"Mid", u"Medio", 0xFFFFB74D},
        {25, 2, u"High", u"Alto", 0xFF66BB6A},   {59, 2, u"High", u"Alto", 0xFF66BB6A},
        {60, 3, u"Elite", u"Élite", 0xFF64B5F6}, {100, 3, u"Elite", u"Élite", 0xFF64B5F6},
        {kNaN, 0, u"Base", u"Base", 0xFF9E9E9E},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PsTier::band(c.score), c.band) << c.score;
        EXPECT_EQ(PsTier::label(c.score, Language::en), QStringView(c.en)) << c.score;
        EXPECT_EQ(PsTier::label(c.score, Language::es), QStringView(c.es)) << c.score;
        EXPECT_EQ(PsTier::color(c.score), c.color) << c.score;
    }
}

} // namespace
} // namespace sorvane
