/*
 * Pins how MatingScale turns typed limits into numbers, and criteria into labels, value texts and
 * colours. A limit text is parsed for one key at a time, and seven such fields together give a
 * count, a text flag and thresholds by key. Each test walks a table of cases, so a new rule
 * usually needs just a new row. Labels, value texts and colours are compared exactly, so a change
 * of wording, rounding or shade must be made here too.
 */
#include "models/mating_scale.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;
using Key = MatingSortKey;

// A comma counts as a point, so "1,2.3" holds two points and fails just as "1.2.3" does. A lone
// sign or an empty text gives no limit, and an exponent as in "1e3" is refused although it is a
// number.
TEST(MatingScale, LimitTextsAreTrimmedCommasReadAsPointsAndPercentagesDivided)
{
    const struct
    {
        const char *text;
        // The key decides the scale: "30" for sprinter becomes 30 / 100 = 0.30, while " 60 " for
        // cs stays 60.
        Key key;
        std::optional<double> limit;
    } cases[] = {
        {"2,5", Key::deltaF, 2.5},        {" 60 ", Key::cs, 60},
        {"30", Key::sprinter, 0.30},      {"45,5", Key::intermedio, 0.455},
        {"-2", Key::deltaF, -2},          {"5.", Key::bsiMean, 5},
        {".5", Key::bsiMean, 0.5},        {"-", Key::deltaF, std::nullopt},
        {"abc", Key::cs, std::nullopt},   {"1.2.3", Key::cs, std::nullopt},
        {"1,2.3", Key::cs, std::nullopt}, {"--1", Key::cs, std::nullopt},
        {"", Key::cs, std::nullopt},      {"1e3", Key::cs, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto limit = MatingScale::parseLimit(QString::fromUtf8(c.text), c.key);
        // Asserted, so that neither optional is read while empty; a mismatch ends the test and
        // leaves the later rows unchecked.
        ASSERT_EQ(limit.has_value(), c.limit.has_value()) << c.text;
        if (limit) {
            EXPECT_DOUBLE_EQ(*limit, *c.limit) << c.text;
        }
    }
    // EXPECT_DOUBLE_EQ above forgives a few units in the last place; this check does not.
    EXPECT_EQ(*MatingScale::parseLimit(u"30"_s, Key::sprinter), 0.30) << "equal to a stored 0.30";
}

TEST(MatingScale, LimitsInForceAndTheChipsCount)
{
    const struct
    {
        // The position picks the key: field 0 is cs, field 2 bsiMean and field 4 sprinter.
        std::array<QString, 7> fields;
        int count;
        // True for text that gives no limit, such as "-", but not for blanks alone.
        bool anyText;
        std::size_t thresholds;
    } cases[] = {
        {{}, 0, false, 0},
        {{u"-"_s}, 0, true, 0},
        {{u"abc"_s, u"2,5"_s}, 1, true, 1},
        {{u"60"_s, QString(), u"5"_s, QString(), u"30"_s}, 3, true, 3},
        {{u"  "_s}, 0, false, 0},
    };
    for (const auto &c : cases) {
        const MatingScale::Limits limits = MatingScale::limits(c.fields);
        EXPECT_EQ(limits.count, c.count);
        EXPECT_EQ(limits.anyText, c.anyText);
        EXPECT_EQ(std::size_t(limits.thresholds.size()), c.thresholds);
    }
    const MatingScale::Limits limits = MatingScale::limits({u"60"_s, QString(), u"5"_s, QString(), u"30"_s});
    EXPECT_EQ(limits.thresholds.value(Key::cs), 60);
    EXPECT_EQ(limits.thresholds.value(Key::bsiMean), 5);
    EXPECT_DOUBLE_EQ(limits.thresholds.value(Key::sprinter), 0.30);
}

TEST(MatingScale, LabelsAndValueTextsOfTheCriteria)
{
    const struct
    {
        Key key;
        const char16_t *limitLabel;
        const char16_t *menuEn;
        const char16_t *menuEs;
        const char *help;
        // ΔF is already in percent, the probabilities are fractions: 2.04 gives "+2.0%", 0.5 gives
        // "50%". Halves round up, 72.5 to "73" and 3.25 to "3.3", and a ΔF of zero carries no plus
        // sign.
        double value;
        const char16_t *text;
    } cases[] = {
        {Key::cs, u"CS ≥", u"Compatibility (CS)", u"Compatibilidad (CS)", "CS", 72.5, u"73"},
        {Key::deltaF, u"ΔF ≤", u"ΔF (outcrossing first)", u"ΔF (más outcrossing primero)", "dF", 2.04, u"+2.0%"},
        {Key::deltaF, u"ΔF ≤", u"ΔF (outcrossing first)", u"ΔF (más outcrossing primero)", "dF", 0, u"0.0%"},
        {Key::bsiMean, u"BSI ≥", u"Expected BSI", u"BSI esperado", "BSI", 3.25, u"3.3"},
        {Key::intermedio, u"AG% ≥%", u"Intermediate probability", u"Probabilidad Intermedio", "MSTN", 0.5, u"50%"},
        {Key::sprinter, u"AA% ≤%", u"Sprinter probability (lowest first)", u"Probabilidad Sprinter (menor primero)",
         "MSTN", 0.25, u"25%"},
        {Key::fondista, u"GG% ≥%", u"Stayer probability", u"Probabilidad Fondista", "MSTN", 1, u"100%"},
        {Key::siblingsTc, u"TC ≥", u"Observed foals TC score", u"TC de crías observadas", "tc_siblings", 61.4, u"61"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MatingScale::limitLabel(c.key), QStringView(c.limitLabel));
        EXPECT_EQ(MatingScale::sortLabel(c.key).in(Language::en), QStringView(c.menuEn));
        EXPECT_EQ(MatingScale::sortLabel(c.key).in(Language::es), QStringView(c.menuEs));
        EXPECT_EQ(MatingScale::helpId(c.key), QLatin1StringView(c.help));
        EXPECT_EQ(MatingScale::formatValue(c.key, c.value), QStringView(c.text));
    }
}

TEST(MatingScale, ChipAndDetailColours)
{
    // The last four rows sit on either side of a bound: 0.4 and 2 foals still have the colour
    // below it, 0.41 and 3 foals the one above.
    const struct
    {
        const char *what;
        quint32 color;
        quint32 expected;
    } cases[] = {
        {"cs", MatingScale::chipColor(Key::cs, 40), 0xFF66BB6A},
        {"ΔF -1", MatingScale::chipColor(Key::deltaF, -1), 0xFF2E7D32},
        {"ΔF 12", MatingScale::chipColor(Key::deltaF, 12), 0xFFB71C1C},
        {"bsi", MatingScale::chipColor(Key::bsiMean, 3), 0xFF98A39C},
        {"intermedio", MatingScale::chipColor(Key::intermedio, 0.5), 0xFF66BB6A},
        {"sprinter", MatingScale::chipColor(Key::sprinter, 0.5), 0xFFFFD600},
        {"fondista", MatingScale::chipColor(Key::fondista, 0.5), 0xFF29B6F6},
        {"tc", MatingScale::chipColor(Key::siblingsTc, 50), 0xFFFFFFFF},
        {"AA 0.4", MatingScale::sprinterDetailColor(0.4), 0xFFFFFFFF},
        {"AA 0.41", MatingScale::sprinterDetailColor(0.41), 0xFFFFB74D},
        {"foals 2", MatingScale::previousFoalsColor(2), 0xFF98A39C},
        {"foals 3", MatingScale::previousFoalsColor(3), 0xFFFFFFFF},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.color, c.expected) << c.what;
}

} // namespace
} // namespace sorvane
