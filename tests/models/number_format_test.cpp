#include "models/number_format.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(NumberFormat, FixedRoundsExactHalvesAwayFromZero)
{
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

TEST(NumberFormat, GroupsIntegersWithThinSpaces)
{
    const QChar thin(0x2009);
    EXPECT_EQ(fmt::grouped(999), u"999");
    EXPECT_EQ(fmt::grouped(1234), QStringLiteral("1") + thin + QStringLiteral("234"));
    EXPECT_EQ(fmt::grouped(1234567), QStringLiteral("1") + thin + QStringLiteral("234") + thin + QStringLiteral("567"));
    EXPECT_EQ(fmt::grouped(-1234), QStringLiteral("-1") + thin + QStringLiteral("234"));
    EXPECT_EQ(fmt::grouped(0), u"0");
    EXPECT_EQ(fmt::grouped(100000), QStringLiteral("100") + thin + QStringLiteral("000"));
}

} // namespace
} // namespace sorvane

namespace sorvane {
namespace {

TEST(NumberFormat, YearRangesBreakOnlyBetweenRanges)
{
    const QString joiner(QChar(0x2060));
    EXPECT_EQ(fmt::keepRangesTogether(QStringLiteral("2000–2001, 2003–2010")),
              QStringLiteral("2000–") + joiner + QStringLiteral("2001, 2003–") + joiner + QStringLiteral("2010"));
    EXPECT_EQ(fmt::keepRangesTogether(QStringLiteral("2010")), u"2010");
    EXPECT_EQ(fmt::keepRangesTogether(QString()), u"");
}

} // namespace
} // namespace sorvane
