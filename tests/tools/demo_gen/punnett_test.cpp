#include "demo_gen/loci.h"
#include "demo_gen/punnett.h"
#include "demo_gen/score.h"

#include <gtest/gtest.h>

namespace sorvane::demo {
namespace {

TEST(Punnett, FoalCopiesOfHandCheckedPairs)
{
    const struct
    {
        int sire;
        int dam;
        CopyOdds expected;
        const char *example;
    } cases[] = {
        {1, 1, {0.25, 0.5, 0.25}, "intermedio × intermedio (AG × AG)"},
        {2, 0, {0.0, 1.0, 0.0}, "sprinter × fondista: every foal AG"},
        {2, 2, {0.0, 0.0, 1.0}, "two sprinters give only sprinters"},
        {0, 0, {1.0, 0.0, 0.0}, "two stayers give only stayers"},
        {2, 1, {0.0, 0.5, 0.5}, "sprinter × intermedio"},
        {1, 0, {0.5, 0.5, 0.0}, "a WFFS carrier with a clear mare: no affected foal"},
    };
    for (const auto &c : cases) {
        const CopyOdds p = foalCopies(c.sire, c.dam);
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(p[std::size_t(k)], c.expected[std::size_t(k)]) << c.example << ", copies " << k;
    }
}

TEST(Punnett, BodySizeClassesFromTheThreeLoci)
{
    // Both parents carry no size allele: every foal has the smallest index.
    BsiOutlook small = bsiOutlook({0, 0, 0}, {0, 0, 0});
    EXPECT_DOUBLE_EQ(small.classes[0], 1.0);
    EXPECT_DOUBLE_EQ(small.expectedMean, 1.0);

    // A sire carrying one LCORL size allele: half the foals carry it too
    // (index 1 + 4.5 × 0.6 = 3.7, class 4), half do not (class 1).
    BsiOutlook lcorl = bsiOutlook({1, 0, 0}, {0, 0, 0});
    EXPECT_DOUBLE_EQ(lcorl.classes[0], 0.5);
    EXPECT_DOUBLE_EQ(lcorl.classes[3], 0.5);
    EXPECT_DOUBLE_EQ(lcorl.expectedMean, 2.35);

    // Two parents homozygous for every size allele: index 10.
    BsiOutlook big = bsiOutlook({2, 2, 2}, {2, 2, 2});
    EXPECT_DOUBLE_EQ(big.classes[9], 1.0);

    // Carriers at all three loci: the classes still sum to one.
    BsiOutlook mixed = bsiOutlook({1, 1, 1}, {1, 2, 0});
    double sum = 0;
    for (const double p : mixed.classes)
        sum += p;
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(Punnett, CategoriesNameTheCopiesOfTheCountedAllele)
{
    EXPECT_EQ(mstnCategory(2), QStringLiteral("sprinter"));
    EXPECT_EQ(mstnCategory(0), QStringLiteral("fondista"));
    EXPECT_EQ(extensionCategory(2), QStringLiteral("alazán"));
    EXPECT_EQ(extensionCategory(1), QStringLiteral("zaino con alazán"));
    EXPECT_EQ(diseaseCategory(2), QStringLiteral("Portador++"));
    EXPECT_EQ(bsiClass(bodySizeIndex(1, 0, 0)), 4);
}

TEST(CompatibilityScore, WeightsAndTheWeightOfAMissingComponent)
{
    ScoreParts parts;
    parts.mstn = 100;
    parts.diversity = 50;
    parts.bsi = 80;
    parts.siblings = 50;
    EXPECT_DOUBLE_EQ(compatibilityScore(parts), 0.35 * 100 + 0.30 * 50 + 0.25 * 80 + 0.10 * 50);
    // Without diversity and body size (a parent typed for MSTN only) the
    // other two share the whole weight.
    parts.diversity.reset();
    parts.bsi.reset();
    EXPECT_DOUBLE_EQ(compatibilityScore(parts), (0.35 * 100 + 0.10 * 50) / 0.45);
    EXPECT_DOUBLE_EQ(siblingPoints(0, 0, 0), 50);
    EXPECT_GT(siblingPoints(4, 2, 0), 50);
    EXPECT_LT(siblingPoints(4, 0, 3), 50);
    EXPECT_DOUBLE_EQ(diversityPoints(6.25), 80);
    EXPECT_DOUBLE_EQ(diversityPoints(25), 0);
    EXPECT_GT(diversityPoints(-2), diversityPoints(0));
}

} // namespace
} // namespace sorvane::demo
