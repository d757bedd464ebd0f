/*
 * Checks number formatting as exact strings: rounding to 64-bit integers, fixed decimals,
 * thin-space digit groups, percentages and the joining of year ranges. Each test calls the fmt
 * functions directly, mostly through tables of input and expected result, with no state kept
 * between tests. Halves are judged on the exact binary value of the double, so the tables mix
 * halves that binary can hold with decimals that only look like halves. Extreme and non-finite
 * doubles have their own expected results, so a change to the rounding must keep those too.
 */
#include "models/number_format.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sorvane {
namespace {

TEST(NumberFormat, FixedRoundsExactHalvesAwayFromZero)
{
    // Values such as 0.125, 1.25 and 6.25 are exact in binary, so they are true halves and move
    // away from zero. 2.675 is stored slightly below the half, as 2.67499…, and therefore gives
    // 2.67; scaling by 100 before rounding could hide that difference.
    const struct
    {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {2.5, 0, "3"},       {-2.5, 0, "-3"},      {0.125, 2, "0.13"}, {0.375, 2, "0.38"},
        {1.25, 1, "1.3"},    {-1.25, 1, "-1.3"},   {0.15, 1, "0.1"}, // 0.15 is 0.1499999… in binary
        {2.675, 2, "2.67"},  {3, 1, "3.0"},        {12.345, 0, "12"},  {0.5, 0, "1"},
        {1e6, 0, "1000000"}, {0.0625, 3, "0.063"}, {6.25, 1, "6.3"},   {0, 2, "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fmt::fixed(c.value, c.decimals), QLatin1StringView(c.text)) << c.value << " " << c.decimals;
}

TEST(NumberFormat, SoundForEveryDouble)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The smallest positive double: it rounds to 0 and still shows only zeros at 20 decimals.
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    // Values whose rounded form does not fit in 64 bits saturate instead of
    // overflowing the conversion.
    const struct
    {
        double value;
        std::int64_t rounded;
    } rounding[] = {
        {2.5, 3},
        {-2.5, -3},
        {9223372036854774784.0, 9223372036854774784}, // the largest double below 2^63
        {9223372036854775808.0, std::numeric_limits<std::int64_t>::max()},
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {1e300, std::numeric_limits<std::int64_t>::max()},
        {-kMax, std::numeric_limits<std::int64_t>::min()},
        {kInf, std::numeric_limits<std::int64_t>::max()},
        {-kInf, std::numeric_limits<std::int64_t>::min()},
        {kNaN, 0},
        {kTiny, 0},
    };
    for (const auto &c : rounding)
        EXPECT_EQ(fmt::roundHalfAway(c.value), c.rounded) << c.value;

    // The exact binary value of the largest double, every digit of it.
    const QString maxDigits = QStringLiteral(
        "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045895"
        "35143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423045832"
        "36903222948165808559332123348274797826204144723168738177180919299881250404026184124858368");
    // Decimals are held to the range 0 to 20, and non-finite values become words without any
    // decimals. The largest double needs all of its 309 digits, so the text cannot come from a
    // 64-bit integer or a short fixed buffer.
    const struct
    {
        double value;
        int decimals;
        QString text;
    } fixedCases[] = {
        {kMax, 0, maxDigits},
        {-kMax, 2, u'-' + maxDigits + QStringLiteral(".00")},
        {kMax, 1000, maxDigits + u'.' + QString(20, u'0')}, // at most 20 decimals
        {1.5, -3, QStringLiteral("2")}, // no negative decimals
        {kTiny, 20, QStringLiteral("0.00000000000000000000")},
        {kNaN, 1, QStringLiteral("NaN")},
        {kInf, 1, QStringLiteral("Infinity")},
        {-kInf, 0, QStringLiteral("-Infinity")},
    };
    for (const auto &c : fixedCases)
        EXPECT_EQ(fmt::fixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;

    const QChar thin(0x2009);
    // Builds 1 followed by seven groups of three zeros, the 22 digits of 1e21, which a double
    // holds exactly.
    QString thousandTrillion = QStringLiteral("1");
    for (int group = 0; group < 7; ++group)
        thousandTrillion += thin + QStringLiteral("000");
    EXPECT_EQ(fmt::groupedWhole(1e21), thousandTrillion) << "beyond the 64-bit range";
    // The half moves away from zero before grouping: -1234.5 becomes -1235, and the sign stays
    // attached to the first group.
    EXPECT_EQ(fmt::groupedWhole(-1234.5), QStringLiteral("-1") + thin + QStringLiteral("235"));
    // A negative value that rounds to zero loses its sign, so no "-0" appears.
    EXPECT_EQ(fmt::groupedWhole(-0.4), u"0");
    // A separator goes before every third digit from the right but never in front of the first
    // digit: (309 - 1) / 3 gives 102 in whole numbers.
    EXPECT_EQ(fmt::groupedWhole(kMax).size(), 309 + 102) << "every digit of the largest double, with its thin spaces";
    EXPECT_EQ(fmt::groupedWhole(kNaN), u"NaN");
    // The magnitude of this value is one more than the largest signed 64-bit integer, so grouping
    // cannot simply negate it and work on the positive number.
    EXPECT_EQ(fmt::grouped(std::numeric_limits<std::int64_t>::min()),
              QStringLiteral("-9") + thin + QStringLiteral("223") + thin + QStringLiteral("372") + thin
                  + QStringLiteral("036") + thin + QStringLiteral("854") + thin + QStringLiteral("775") + thin
                  + QStringLiteral("808"));
}

// Only a proportion has a percentage; a damaged value must not read as one.
TEST(NumberFormat, PercentOfAProportionElseADash)
{
    // The range is checked on the fraction before rounding: 1.0000001 at 0 decimals would
    // otherwise read as 100%. Both ends, 0 and 1, are accepted, and negative zero prints without a
    // sign.
    const struct
    {
        double fraction;
        int decimals;
        const char16_t *text;
    } cases[] = {
        {0.125, 1, u"12.5%"}, {0, 0, u"0%"},           {1, 1, u"100.0%"},
        {-5, 1, u"—"},        {1e308, 1, u"—"},        {1.0000001, 0, u"—"},
        {-0.0, 0, u"0%"},     {std::nan(""), 1, u"—"}, {-std::numeric_limits<double>::infinity(), 1, u"—"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fmt::percent(c.fraction, c.decimals), QStringView(c.text)) << c.fraction;
    // The third argument replaces the whole suffix, including any space before the percent sign.
    EXPECT_EQ(fmt::percent(0.0625, 2, u" %"), u"6.25 %");
}

TEST(NumberFormat, GroupsIntegersWithThinSpaces)
{
    const QChar thin(0x2009);
    EXPECT_EQ(fmt::grouped(999), u"999");
    EXPECT_EQ(fmt::grouped(1234), QStringLiteral("1") + thin + QStringLiteral("234"));
    EXPECT_EQ(fmt::grouped(1234567), QStringLiteral("1") + thin + QStringLiteral("234") + thin + QStringLiteral("567"));
    EXPECT_EQ(fmt::grouped(-1234), QStringLiteral("-1") + thin + QStringLiteral("234"));
    EXPECT_EQ(fmt::grouped(0), u"0");
    // Six digits make two full groups, so this catches a separator placed before the first one.
    EXPECT_EQ(fmt::grouped(100000), QStringLiteral("100") + thin + QStringLiteral("000"));
}

} // namespace
} // namespace sorvane

namespace sorvane {
namespace {

TEST(NumberFormat, YearRangesBreakOnlyBetweenRanges)
{
    // U+2060 is the word joiner, which forbids a line break where it stands. One goes after each
    // en dash, where a line could otherwise break, while the space after the comma stays free to
    // break. Text without a range comes back unchanged.
    const QString joiner(QChar(0x2060));
    EXPECT_EQ(fmt::keepRangesTogether(QStringLiteral("2000–2001, 2003–2010")),
              QStringLiteral("2000–") + joiner + QStringLiteral("2001, 2003–") + joiner + QStringLiteral("2010"));
    EXPECT_EQ(fmt::keepRangesTogether(QStringLiteral("2010")), u"2010");
    EXPECT_EQ(fmt::keepRangesTogether(QString()), u"");
}

} // namespace
} // namespace sorvane
