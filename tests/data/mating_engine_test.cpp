/*
 * Checks how the crosses of one horse are selected, filtered and ranked. candidatesFor picks a
 * horse's crosses by name, and rank removes those the filters exclude, sets aside those without a
 * value for the sort key, and orders the rest with a position and a bar length. Ranked, filtered
 * and valueless crosses together make up the candidates. Candidates and entries point into the
 * parsed crosses, which therefore have to stay alive and unmoved.
 */
#include "data/data_file_readers.h"
#include "data/mating_engine.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sorvane {
namespace {

// Candidate crosses of one mare, "Luna", with stallions A to F.
const char kCrosses[] = R"([
  {"stallion":"A","mare":"Luna","score":80,"inbreedingDelta":3.1,"bsi":{"expectedMean":5.0},
   "mstn":{"sprinter":0.31,"intermedio":0.5,"fondista":0.19},"siblings":{"total":3,"tcScore":70},
   "wffs":{"portador++":0.25}},
  {"stallion":"B","mare":"Luna","score":60,"inbreedingDelta":-2.0,
   "mstn":{"sprinter":0.30,"intermedio":0.5,"fondista":0.2},"siblings":{"total":5,"tcScore":90},
   "wffs":{"portador++":0.0},"fibrosis":{"portador++":null}},
  {"stallion":"C","mare":"Luna","score":59,"inbreedingDelta":0.5,"bsi":{"expectedMean":6.5},
   "mstn":{"sprinter":null,"intermedio":1.0},"relationship":{"code":"half_sibs","gate":"cap"}},
  {"stallion":"D","mare":" luna ","score":60,"fibrosis":{"portador++":0.01},"relationship":{"gate":"watch"}},
  {"stallion":"E","mare":"LUNA","score":60,"mstn":{"intermedio":0.25}},
  {"stallion":"F","mare":"Lunar","score":99}
])";

struct MatingTest : ::testing::Test
{
    std::vector<CrossResult> crosses = readCrosses(kCrosses);
    // Has to be declared after crosses, whose elements it points to. The flag tells which side the
    // name is matched against: true for the mare, false for the stallion.
    MatingEngine::CrossList candidates = MatingEngine::candidatesFor(crosses, u" LUNA", true);

    static QStringList stallionsOf(const MatingResult &r)
    {
        QStringList names;
        for (const MatingEntry &e : r.entries)
            names << e.cross->stallion;
        return names;
    }
};

TEST_F(MatingTest, CandidatesMatchTrimmedCaseInsensitiveNames)
{
    // Whole names are compared, so "Lunar" stays out despite the highest score, while " luna " and
    // "LUNA" are in.
    ASSERT_EQ(candidates.size(), 5u);
    EXPECT_EQ(candidates[3]->stallion, u"D");
    EXPECT_EQ(MatingEngine::candidatesFor(crosses, u"a", false).size(), 1u);
    // Luna appears only as a mare, so looking for her among the stallions finds nothing.
    EXPECT_TRUE(MatingEngine::candidatesFor(crosses, u"Luna", false).empty());
}

TEST_F(MatingTest, ValueOfEachKey)
{
    const CrossResult &a = crosses[0];
    const CrossResult &c = crosses[2];
    EXPECT_EQ(MatingEngine::valueOf(a, MatingSortKey::cs), 80.0);
    EXPECT_EQ(MatingEngine::valueOf(a, MatingSortKey::deltaF), 3.1);
    EXPECT_EQ(MatingEngine::valueOf(a, MatingSortKey::bsiMean), 5.0);
    EXPECT_EQ(MatingEngine::valueOf(a, MatingSortKey::sprinter), 0.31);
    EXPECT_EQ(MatingEngine::valueOf(a, MatingSortKey::fondista), 0.19);
    // A has exactly three siblings, the smallest number for which the score counts.
    EXPECT_EQ(MatingEngine::valueOf(a, MatingSortKey::siblingsTc), 70.0);
    EXPECT_FALSE(MatingEngine::valueOf(c, MatingSortKey::sprinter).has_value()) << "null member";
    EXPECT_FALSE(MatingEngine::valueOf(c, MatingSortKey::fondista).has_value()) << "missing member";
    EXPECT_FALSE(MatingEngine::valueOf(c, MatingSortKey::siblingsTc).has_value()) << "fewer than 3 siblings";
    EXPECT_FALSE(MatingEngine::valueOf(crosses[3], MatingSortKey::deltaF).has_value());
}

// Either condition is enough: A is at risk through wffs at 0.25, D through fibrosis at 0.01 alone.
// B has a 0.0 and a null, C has neither member, and both count as no risk.
TEST_F(MatingTest, AffectedRiskCountsMissingAndNullAsZero)
{
    EXPECT_TRUE(MatingEngine::hasAffectedRisk(crosses[0]));
    EXPECT_FALSE(MatingEngine::hasAffectedRisk(crosses[1]));
    EXPECT_FALSE(MatingEngine::hasAffectedRisk(crosses[2]));
    EXPECT_TRUE(MatingEngine::hasAffectedRisk(crosses[3]));
}

TEST_F(MatingTest, RanksByDeltaFLowestFirstWithBars)
{
    const MatingResult r = MatingEngine::rank(candidates, {}, MatingSortKey::deltaF);
    EXPECT_EQ(stallionsOf(r), (QStringList{"B", "C", "A"}));
    ASSERT_EQ(r.entries.size(), 3u);
    EXPECT_DOUBLE_EQ(r.entries[0].barFraction, 1.0);
    // The bar measures the distance from the best value over the whole span: from −2.0 to 3.1 is
    // 5.1, and C at 0.5 lies 2.5 from the best, which leaves about 0.51. The tolerance allows for
    // rounding in the subtraction.
    EXPECT_NEAR(r.entries[1].barFraction, 1 - 2.5 / 5.1, 1e-12);
    EXPECT_DOUBLE_EQ(r.entries[2].barFraction, 0.0);
    EXPECT_EQ(r.entries[2].position, 3);
    // D and E have no ΔF. They are listed apart and don't count as filtered out.
    EXPECT_EQ(r.noValue.size(), 2u);
    EXPECT_EQ(r.totalCandidates, 5);
    EXPECT_EQ(r.filteredOut, 0);
}

// B, D and E all score 60 and come out in stallion order. They still get separate positions, while
// their bars are equal because bars depend on the value alone.
TEST_F(MatingTest, TiesFallToStallionThenMareNameAndGetDistinctPositions)
{
    const MatingResult r = MatingEngine::rank(candidates, {}, MatingSortKey::cs);
    EXPECT_EQ(stallionsOf(r), (QStringList{"A", "B", "D", "E", "C"}));
    EXPECT_EQ(r.entries[1].position, 2);
    EXPECT_EQ(r.entries[2].position, 3);
    EXPECT_DOUBLE_EQ(r.entries[1].barFraction, r.entries[2].barFraction);
}

// With a single value the span is zero, so the bar can't be computed by division and takes a fixed
// length: full for cs, empty for sprinter, where lower is better.
TEST_F(MatingTest, SingleOrEqualValuesGetFullBarsUnlessLowerFirst)
{
    const MatingResult one = MatingEngine::rank({candidates[0]}, {}, MatingSortKey::cs);
    EXPECT_DOUBLE_EQ(one.entries.at(0).barFraction, 1.0);
    const MatingResult low = MatingEngine::rank({candidates[0]}, {}, MatingSortKey::sprinter);
    EXPECT_DOUBLE_EQ(low.entries.at(0).barFraction, 0.0);
}

// A threshold is an inclusive limit whose direction follows the key: a maximum for sprinter, a
// minimum for cs. It also removes crosses that lack the value, which is why the sprinter limit
// drops four of five (A at 0.31; C, D and E without one).
TEST_F(MatingTest, FiltersAndThresholds)
{
    const struct
    {
        const char *what;
        MatingFilters filters;
        MatingSortKey key;
        QStringList ranked;
        int filteredOut;
        int noValue;
    } cases[] = {
        {"sprinter max 0.30 keeps 0.30, drops 0.31 and no-value",
         {false, {{MatingSortKey::sprinter, 0.30}}, false},
         MatingSortKey::cs,
         {"B"},
         4,
         0},
        {"cs min 60 keeps 60, drops 59",
         {false, {{MatingSortKey::cs, 60}}, false},
         MatingSortKey::cs,
         {"A", "B", "D", "E"},
         1,
         0},
        {"bsiMean limit drops crosses without a mean",
         {false, {{MatingSortKey::bsiMean, 0}}, false},
         MatingSortKey::cs,
         {"A", "C"},
         3,
         0},
        {"hide affected risk", {true, {}, false}, MatingSortKey::cs, {"B", "E", "C"}, 2, 0},
        {"only with prior foals", {false, {}, true}, MatingSortKey::cs, {"A", "B"}, 3, 0},
        {"hide capped close relatives, not those to watch",
         {false, {}, false, true},
         MatingSortKey::cs,
         {"A", "B", "D", "E"},
         1,
         0},
        {"no filter, ranked by fondista", {}, MatingSortKey::fondista, {"B", "A"}, 0, 3},
    };
    // In each case ranked, filteredOut and noValue add up to the five candidates. The last case
    // has no filter, so C, D and E, which lack a fondista value, land in noValue and not in
    // filteredOut.
    for (const auto &c : cases) {
        const MatingResult r = MatingEngine::rank(candidates, c.filters, c.key);
        EXPECT_EQ(stallionsOf(r), c.ranked) << c.what;
        EXPECT_EQ(r.filteredOut, c.filteredOut) << c.what;
        EXPECT_EQ(int(r.noValue.size()), c.noValue) << c.what;
        EXPECT_EQ(r.totalCandidates, 5) << c.what;
    }
}

// Goes over all keys, so a newly added one is expected to rank highest first unless this condition
// is extended.
TEST(MatingSortKey, LowerFirstOnlyForDeltaFAndSprinter)
{
    for (const MatingSortKey key : kAllMatingSortKeys)
        EXPECT_EQ(lowerFirst(key), key == MatingSortKey::deltaF || key == MatingSortKey::sprinter);
}

} // namespace
} // namespace sorvane
