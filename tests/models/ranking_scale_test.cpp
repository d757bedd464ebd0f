/*
 * Pins the look RankingScale gives a ranking: tier and accent colours, the colours for low
 * coverage, the size of a rank number and the length of a bar. The tests call static functions on
 * literal inputs, so they share no state and need no order. Colours are spelled out as numbers, so
 * a palette change has to be repeated here.
 */
#include "models/ranking_scale.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace sorvane {
namespace {

RankingStat line(const char *key, std::optional<int> tier)
{
    return {QString::fromLatin1(key), QStringLiteral("v"), tier};
}

TEST(RankingScale, TierColoursAndChipBorders)
{
    const struct
    {
        std::optional<int> tier;
        std::optional<quint32> color;
        quint32 border;
    } cases[] = {
        {5, 0xFF1565C0, 0xFF1565C0},
        {4, 0xFF66BB6A, 0xFF66BB6A},
        {3, 0xFF558B2F, 0xFF558B2F},
        {2, 0xFFFFB74D, 0xFFFFB74D},
        {1, 0xFF98A39C, 0xFF98A39C},
        // No tier, tier 0 and anything out of range draw the plain border.
        {0, std::nullopt, 0xFF4A4A4A},
        {6, std::nullopt, 0xFF4A4A4A},
        {-1, std::nullopt, 0xFF4A4A4A},
        {std::nullopt, std::nullopt, 0xFF4A4A4A},
    };
    for (const auto &c : cases) {
        const int tier = c.tier.value_or(-99);
        // tierColor takes a plain int, so the row without a tier is checked through chipBorder
        // alone.
        if (c.tier) {
            EXPECT_EQ(RankingScale::tierColor(*c.tier), c.color) << tier;
        }
        EXPECT_EQ(RankingScale::chipBorder(c.tier), c.border) << tier;
    }
}

TEST(RankingScale, AccentByRoleOrHighestClass)
{
    // A role decides before the lines do: the sire row has a tier 5 line and still gets the sire
    // colour. With an empty role the order of the lines counts, not the highest tier: of tiers 1,
    // 3 and 5 the 1 is passed over and the 3 wins.
    const struct
    {
        const char *what;
        const char16_t *role;
        std::vector<RankingStat> breakdown;
        quint32 accent;
    } cases[] = {
        {"sire, whatever its lines", u"sire", {line("maxClass", 5)}, 0xFF3987E5},
        {"dam", u"dam", {}, 0xFFD55181},
        {"horse of class TC", u"", {line("birthYear", std::nullopt), line("maxClass", 5)}, 0xFF1565C0},
        {"horse of class MJ (tier 2)", u"", {line("maxClass", 2)}, 0xFFFFB74D},
        {"horse of class LG only (tier 1 does not count)", u"", {line("maxClass", 1)}, 0xFF6E6E6E},
        {"first line of tier 2 or more wins", u"", {line("a", 1), line("b", 3), line("c", 5)}, 0xFF558B2F},
        {"horse without a class", u"", {line("ps", std::nullopt)}, 0xFF6E6E6E},
        {"no breakdown", u"", {}, 0xFF6E6E6E},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RankingScale::accent(QStringView(c.role), c.breakdown), c.accent) << c.what;
}

TEST(RankingScale, LowCoverageBandBelowThirtyPercent)
{
    // The limit itself is not low: 3 of 10 is exactly 30%, while 2 of 7 is about 28.6%.
    const struct
    {
        int ranked;
        int total;
        bool low;
    } cases[] = {
        {29, 100, true},   {30, 100, false}, {0, 100, true},
        {100, 100, false}, {0, 0, false}, // nothing to rank is not low coverage
        {2, 7, true},      {3, 10, false},
    };
    for (const auto &c : cases) {
        RankingResult result;
        result.rankedCount = c.ranked;
        result.totalCandidates = c.total;
        const RankingScale::CoverageLook look = RankingScale::coverage(result);
        EXPECT_EQ(look.low, c.low) << c.ranked << "/" << c.total;
        EXPECT_EQ(look.ground, c.low ? 0xFF3A2F1Eu : 0u) << c.ranked << "/" << c.total;
        EXPECT_EQ(look.icon, c.low ? 0xFFFFC46Bu : 0u) << c.ranked << "/" << c.total;
    }
}

TEST(RankingScale, RankSizesAndBarLengths)
{
    EXPECT_EQ(RankingScale::rankPixelSize(1), 14);
    EXPECT_EQ(RankingScale::rankPixelSize(99), 14);
    EXPECT_EQ(RankingScale::rankPixelSize(100), 12);
    EXPECT_EQ(RankingScale::rankPixelSize(12345), 12);

    // Fractions outside 0 to 1 are cut to the nearer end. NaN has its own row because it fails
    // every ordered comparison, so a plain clamp could let it through.
    const struct
    {
        double fraction;
        double length;
    } bars[] = {{1.3, 1.0}, {-0.05, 0.0}, {0.5, 0.5}, {0, 0}, {1, 1}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto &b : bars)
        EXPECT_EQ(RankingScale::barLength(b.fraction), b.length) << b.fraction;
}

} // namespace
} // namespace sorvane
