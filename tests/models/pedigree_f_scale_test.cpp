/*
 * Pins the mapping from an F value to a band's label and colour, and to percent text. A band is
 * reached in two ways, from the number itself and from the risk word a PedigreeCross gives for it,
 * and the second test ties both together. Each test loops over a table of inputs and prints the
 * failing input beside the mismatch.
 */
#include "models/pedigree_cross_table.h"
#include "models/pedigree_f_scale.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace sorvane {
namespace {

// A value equal to a bound belongs to the upper band: 0.0312 is still Low, 0.03125 is Moderate.
// NaN, which compares false with any bound, must come out in the top band.
TEST(PedigreeFScale, BandsAreClosedBelowAtTheirBounds)
{
    const struct
    {
        double f;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
    } cases[] = {
        {0, u"Low", u"Bajo", 0xFF66BB6A},
        {0.0312, u"Low", u"Bajo", 0xFF66BB6A},
        {0.03125, u"Moderate", u"Moderado", 0xFFFFB74D},
        {0.0624, u"Moderate", u"Moderado", 0xFFFFB74D},
        {0.0625, u"Moderate-high", u"Moderado-alto", 0xFFFF8F00},
        {0.0929, u"Moderate-high", u"Moderado-alto", 0xFFFF8F00},
        {0.093, u"High", u"Alto", 0xFFE65100},
        {0.1249, u"High", u"Alto", 0xFFE65100},
        {0.125, u"Very high", u"Muy alto", 0xFFEF5350},
        {0.5, u"Very high", u"Muy alto", 0xFFEF5350},
        {std::numeric_limits<double>::quiet_NaN(), u"Very high", u"Muy alto", 0xFFEF5350},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PedigreeFScale::fBandLabel(c.f, Language::en), QStringView(c.en)) << c.f;
        EXPECT_EQ(PedigreeFScale::fBandLabel(c.f, Language::es), QStringView(c.es)) << c.f;
        EXPECT_EQ(PedigreeFScale::fBandColor(c.f), c.color) << c.f;
    }
}

// The pair screen reads the table's risk words; its second band is "Medium".
TEST(PedigreeFScale, RiskWordsOfThePairScreen)
{
    // A word that matches no band falls to Very high, as NaN does among the numbers.
    const struct
    {
        const char16_t *word;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
    } cases[] = {
        {u"low", u"Low", u"Bajo", 0xFF66BB6A},
        {u"moderate", u"Medium", u"Mediano", 0xFFFFB74D},
        {u"moderate-high", u"Moderate-high", u"Moderado-alto", 0xFFFF8F00},
        {u"high", u"High", u"Alto", 0xFFE65100},
        {u"very high", u"Very high", u"Muy alto", 0xFFEF5350},
        {u"unheard of", u"Very high", u"Muy alto", 0xFFEF5350},
    };
    for (const auto &c : cases) {
        const Band &band = PedigreeFScale::riskBand(QStringView(c.word));
        EXPECT_EQ(band.label.in(Language::en), QStringView(c.en)) << QStringView(c.word).toString().toStdString();
        EXPECT_EQ(band.label.in(Language::es), QStringView(c.es)) << QStringView(c.word).toString().toStdString();
        EXPECT_EQ(band.color, c.color) << QStringView(c.word).toString().toStdString();
    }
    // The table's words and the bands agree at the bounds.
    for (const double f : {0.0, 0.03125, 0.0625, 0.07, 0.093, 0.10, 0.125}) {
        // Only F is set, since the risk word is expected to follow from it. Colours are compared
        // because the labels of the second band differ, Medium here and Moderate in fBandLabel.
        const PedigreeCross cross{{}, {}, {}, {}, f};
        EXPECT_EQ(PedigreeFScale::riskBand(cross.riskLevel()).color, PedigreeFScale::fBandColor(f)) << f;
    }
}

// Halves round up: 0.0625 is 6.25 percent and shows as 6.3 %, and 0.00005 is 0.005 percent and
// shows as 0.01 %.
TEST(PedigreeFScale, PercentTakesTwoDecimalsBelowOnePercent)
{
    const struct
    {
        double f;
        const char16_t *text;
    } cases[] = {
        {0.004, u"0.40 %"}, {0.05, u"5.0 %"},   {0.01, u"1.0 %"},   {0.0099, u"0.99 %"},
        {0, u"0.00 %"},     {0.0625, u"6.3 %"}, {0.125, u"12.5 %"}, {0.00005, u"0.01 %"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PedigreeFScale::fmtPct(c.f), QStringView(c.text)) << c.f;
}

} // namespace
} // namespace sorvane
