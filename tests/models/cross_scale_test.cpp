/*
 * Checks the functions that turn the numbers of a cross into colours, bar lengths, band labels and
 * short readings. Each test is a table of inputs on and next to a bound with the result expected
 * there, so moving a bound breaks a row. NaN is among the inputs wherever components or pedigree
 * percentages are tested, and must give a definite result.
 */
#include "models/career_scale.h"
#include "models/cross_result.h"
#include "models/cross_scale.h"
#include "support/crosses_fixture.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sorvane {
namespace {

constexpr quint32 kGreen = 0xFF66BB6A;
constexpr quint32 kAmber = 0xFFFFB74D;
constexpr quint32 kRed = 0xFFEF5350;

// The upper bands include their lower bound: 75 and 50 for the score, 70 and 40 for a component.
// Scores outside 0 to 100 take the nearest band.
TEST(CrossScale, ScoreAndComponentColoursAtTheirBounds)
{
    const struct
    {
        // The colours are computed while the table is built, so this text is what tells a failing
        // row apart. Component colours use the unrounded value: 69.6 stays amber even though it is
        // shown as 70.
        const char *what;
        quint32 color;
        quint32 expected;
    } cases[] = {
        {"score 75", CrossScale::scoreColor(75), kGreen},
        {"score 74", CrossScale::scoreColor(74), kAmber},
        {"score 50", CrossScale::scoreColor(50), kAmber},
        {"score 49", CrossScale::scoreColor(49), kRed},
        {"score 130", CrossScale::scoreColor(130), kGreen},
        {"score -4", CrossScale::scoreColor(-4), kRed},
        {"component 70", CrossScale::componentColor(70), kGreen},
        {"component 69.6 (shown as 70)", CrossScale::componentColor(69.6), kAmber},
        {"component 40", CrossScale::componentColor(40), kAmber},
        {"component 39.9", CrossScale::componentColor(39.9), kRed},
        {"component NaN", CrossScale::componentColor(std::numeric_limits<double>::quiet_NaN()), kRed},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.color, c.expected) << c.what;
}

// The fill is the points divided by 100 and held within 0 to 1, so 55 gives 0.55 and 120 gives 1.
// NaN must give an empty bar.
TEST(CrossScale, ComponentBarsStayWithinTheTrack)
{
    const struct
    {
        double points;
        double fill;
    } cases[] = {{120, 1.0}, {100, 1.0}, {55, 0.55},
                 {0, 0.0},   {-5, 0.0},  {std::numeric_limits<double>::quiet_NaN(), 0.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(CrossScale::componentFill(c.points), c.fill) << c.points;
}

TEST(CrossScale, PedigreeFBandsAreClosedBelow)
{
    const struct
    {
        // The argument is a percentage, not a fraction. Products such as 0.03125 * 100 = 3.125 are
        // exact in a double, so these rows sit precisely on the bound, and 3.12 falls just below
        // it. NaN ends in the highest band.
        double percent;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
    } cases[] = {
        {0, u"Low", u"Bajo", kGreen},
        {3.12, u"Low", u"Bajo", kGreen},
        {0.03125 * 100, u"Medium", u"Mediano", kAmber},
        {6.2, u"Medium", u"Mediano", kAmber},
        {0.0625 * 100, u"Medium-high", u"Mediano-alto", 0xFFEF6C00},
        {9.29, u"Medium-high", u"Mediano-alto", 0xFFEF6C00},
        {9.3, u"High", u"Alto", 0xFFE65100},
        {12.49, u"High", u"Alto", 0xFFE65100},
        {0.125 * 100, u"Very high", u"Muy alto", kRed},
        {std::numeric_limits<double>::quiet_NaN(), u"Very high", u"Muy alto", kRed},
    };
    for (const auto &c : cases) {
        const Band band = CrossScale::pedigreeF(c.percent);
        EXPECT_EQ(band.label.in(Language::en), QStringView(c.en)) << c.percent;
        EXPECT_EQ(band.label.in(Language::es), QStringView(c.es)) << c.percent;
        EXPECT_EQ(band.color, c.color) << c.percent;
    }
}

// An empty map gives the first reading, Intermediate or Curious. At 0.4 each intermedio wins over
// fondista, and at 0.5 each fondista wins over sprinter. A null does not compete, so a sprinter of
// 0.1 beats a null intermedio.
TEST(CrossScale, ReadingsTakeTheMostLikelyValueAndGiveTiesToTheEarlierOne)
{
    const struct
    {
        const char *members;
        const char16_t *mstn;
        const char16_t *temperament;
    } cases[] = {
        {"", u"Intermediate expected", u"Curious"},
        {R"(,"mstn":{"intermedio":0.4,"fondista":0.4,"sprinter":0.2})", u"Intermediate expected", u"Curious"},
        {R"(,"mstn":{"intermedio":0.3,"fondista":0.3,"sprinter":0.4})", u"Sprinter − penalized", u"Curious"},
        {R"(,"mstn":{"intermedio":0.25,"fondista":0.5,"sprinter":0.25})", u"Stayer likely", u"Curious"},
        {R"(,"mstn":{"fondista":0.5,"sprinter":0.5})", u"Stayer likely", u"Curious"},
        {R"(,"mstn":{"intermedio":null,"sprinter":0.1})", u"Sprinter − penalized", u"Curious"},
        {R"(,"temperament":{"curioso":0.25,"vigilante":0.5,"vigilante++":0.25})", u"Intermediate expected", u"Alert"},
        {R"(,"temperament":{"vigilante":0.5,"vigilante++":0.5})", u"Intermediate expected", u"Alert"},
        {R"(,"temperament":{"curioso":0.1,"vigilante++":0.9})", u"Intermediate expected", u"Alert +"},
    };
    // Both readings are checked for each row, so a row that sets one map also shows the default of
    // the other.
    for (const auto &c : cases) {
        const CrossResult cross = test::crossWith(c.members);
        EXPECT_EQ(CrossScale::mstnReading(cross.mstn, Language::en), QStringView(c.mstn)) << c.members;
        EXPECT_EQ(CrossScale::temperamentReading(cross.temperament, Language::en), QStringView(c.temperament))
            << c.members;
    }
    const CrossResult sprinter = test::crossWith(R"(,"mstn":{"sprinter":1})");
    EXPECT_EQ(CrossScale::mstnReading(sprinter.mstn, Language::es), u"Sprinter − penalizado");
}

// The two scales run in opposite directions: a low debut is green, up to 5, while a high
// retirement is green, from 12. The middle bands include both 7 for debut and 9 for retirement.
TEST(CrossScale, CareerIndexReadingsOfTwoParents)
{
    const struct
    {
        Band band;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
    } cases[] = {
        {CareerScale::debut(5), u"Early", u"Precoz", kGreen},
        {CareerScale::debut(5.5), u"Normal", u"Normal", kAmber},
        {CareerScale::debut(7), u"Normal", u"Normal", kAmber},
        {CareerScale::debut(7.5), u"Late", u"Tardío", kRed},
        {CrossScale::retirement(12), u"Long career", u"Longevo", kGreen},
        {CrossScale::retirement(11.5), u"Normal", u"Normal", kAmber},
        {CrossScale::retirement(9), u"Normal", u"Normal", kAmber},
        {CrossScale::retirement(8.5), u"Short career", u"Joven", kRed},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.band.label.in(Language::en), QStringView(c.en));
        EXPECT_EQ(c.band.label.in(Language::es), QStringView(c.es));
        // The label is converted to a std::string because a char16_t text cannot be streamed into
        // the message as text.
        EXPECT_EQ(c.band.color, c.color) << QString::fromUtf16(c.en).toStdString();
    }
}

} // namespace
} // namespace sorvane
