/*
 * Exercises herd planning, which gives each selected mare at most one stallion while capping how
 * many mares a stallion may take. Crosses parsed from JSON go with the selected mares and a
 * request into buildHerdPlanInput, and planHerd turns its result into a capped plan beside the
 * first choices, which disregard the cap. The checks compare both, with their totals and the
 * exported CSV, against figures worked out by hand. Two further tests cover the grouping of
 * crosses by mare and the even share of mares per stallion. Rows and groups point at the parsed
 * crosses, so those must outlive them.
 */
#include "data/data_file_readers.h"
#include "data/herd_mating_plan.h"
#include "data/herd_mating_plan_crosses.h"
#include "data/mating_engine.h"
#include "models/cross_result.h"
#include "models/horse.h"
#include "models/name_key.h"
#include "models/pedigree_cross_table.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Three mares and stallions A to D. The crosses the filters exclude are the
// best on paper: Luna × A carries an affected-foal risk, Luna × B is a capped
// close relative, Mora × A raises inbreeding beyond the limit, Nube × D has
// no score for the MSTN criteria.
const char kCrosses[] = R"([
  {"stallion":"A","mare":"Luna","score":99,"inbreedingDelta":0.5,"wffs":{"portador++":0.25},
   "mstn":{"intermedio":0.9}},
  {"stallion":"B","mare":"Luna","score":95,"inbreedingDelta":0.5,"relationship":{"code":"full_sibs","gate":"cap"},
   "mstn":{"intermedio":0.8}},
  {"stallion":"C","mare":"Luna","score":70,"inbreedingDelta":1.0,"mstn":{"intermedio":0.5},
   "relationship":{"code":"half_sibs","gate":"watch"}},
  {"stallion":"A","mare":"Mora","score":98,"inbreedingDelta":4.0,"mstn":{"intermedio":0.7}},
  {"stallion":"C","mare":"Mora","score":80,"inbreedingDelta":-1.0,"mstn":{"intermedio":0.6}},
  {"stallion":"D","mare":"Mora","score":60,"inbreedingDelta":2.0,"mstn":{"intermedio":0.4}},
  {"stallion":"C","mare":" nube","score":75,"inbreedingDelta":0.0,"mstn":{"intermedio":0.5}},
  {"stallion":"D","mare":"Nube","score":90,"inbreedingDelta":1.5},
  {"stallion":"A","mare":"Other","score":100}
])";

struct HerdPlanTest : ::testing::Test
{
    std::vector<CrossResult> crosses = readCrosses(kCrosses);
    // Built by an initializer so that the vector has its final size before anything takes an
    // address in it; growing it later would leave the pointers in mares dangling.
    std::vector<Horse> horses = [] {
        std::vector<Horse> h(4);
        h[0].name = QStringLiteral("Luna");
        h[1].name = QStringLiteral("Mora");
        h[2].name = QStringLiteral("Nube");
        h[3].name = QStringLiteral("LUNA "); // the same mare selected twice
        return h;
    }();
    // Must stay declared after horses, because members are initialised in declaration order and
    // these pointers refer to its elements. The fourth one leads to "LUNA ", so a plan over these
    // four pointers has three mares.
    std::vector<const Horse *> mares{&horses[0], &horses[1], &horses[2], &horses[3]};

    // The two switches exclude by risk and by relationship, and the threshold is an upper limit on
    // inbreeding: Mora × A at 4.0 falls out, Mora × D at 2.0 stays. Only the criterion and the cap
    // vary between tests, so differing plans come from those two alone.
    static HerdPlanRequest advisorDefaults(MatingSortKey criterion, int maxMares)
    {
        HerdPlanRequest r;
        r.criterion = criterion;
        r.filters.hideAffectedRisk = true;
        r.filters.hideCappedRelatives = true;
        r.filters.thresholds.insert(MatingSortKey::deltaF, 3.0);
        r.maxMaresPerStallion = maxMares;
        return r;
    }
    // Flattens rows to one name per mare in row order. A mare left without a stallion becomes "-",
    // which keeps the positions aligned with the mares when lists are compared.
    static QStringList plannedStallions(const std::vector<HerdPlanRow> &rows)
    {
        QStringList names;
        for (const HerdPlanRow &row : rows)
            names << (row.cross ? row.cross->stallion : QStringLiteral("-"));
        return names;
    }
};

TEST_F(HerdPlanTest, ExcludedPairsAreNeverPlannedNorFirstChoices)
{
    // Runs each criterion with each cap, since an exclusion could hold for one ranking and fail
    // for another. Under bsiMean no cross of the fixture has a value, so those rows are empty and
    // only the mare names are checked.
    for (const MatingSortKey criterion : kAllMatingSortKeys) {
        for (const int maxMares : {1, 2, 3}) {
            const HerdPlanRequest request = advisorDefaults(criterion, maxMares);
            const HerdPlanInput input = buildHerdPlanInput(crosses, mares, request);
            // The repeated "LUNA " folds into the first spelling, and selection order is kept.
            EXPECT_EQ(input.mareNames, (QStringList{"Luna", "Mora", "Nube"}));
            const HerdMatingPlan plan = planHerd(input);
            // First choices are built without the cap, so they need the same exclusion checks as
            // the planned rows.
            for (const auto *rows : {&plan.rows, &plan.firstChoices}) {
                for (const HerdPlanRow &row : *rows) {
                    if (!row.cross)
                        continue;
                    SCOPED_TRACE(qPrintable(row.mare + QStringLiteral(" x ") + row.cross->stallion));
                    EXPECT_FALSE(MatingEngine::hasAffectedRisk(*row.cross));
                    EXPECT_FALSE(MatingEngine::hasCappedRelationship(*row.cross));
                    // Filtering the single cross again leaves a list of one only if it passes the
                    // whole request. This covers the inbreeding threshold, which the two checks
                    // above don't look at.
                    EXPECT_EQ(MatingEngine::applyFilters({row.cross}, request.filters).size(), 1u);
                    // Tests that a value is present, not that it is non-zero: Nube × C has a ΔF of
                    // 0.0 and is a valid choice.
                    EXPECT_TRUE(row.value);
                    // Compared by key because the file spells one mare " nube" while the row
                    // carries the selected name "Nube".
                    EXPECT_EQ(nameKey(row.cross->mare), nameKey(row.mare));
                }
            }
        }
    }
}

TEST_F(HerdPlanTest, SharesOutAPopularStallionAndComparesWithFirstChoices)
{
    // By CS every mare's best allowed stallion is C (Luna 70, Mora 80) or D
    // (Nube 90); with one mare per stallion Luna and Mora cannot both have C.
    const HerdMatingPlan plan = planHerd(buildHerdPlanInput(crosses, mares, advisorDefaults(MatingSortKey::cs, 1)));
    // Both Luna and Mora show C although the cap is one, because the first choices are each mare's
    // own best.
    EXPECT_EQ(plannedStallions(plan.firstChoices), (QStringList{"C", "C", "D"}));
    EXPECT_EQ(plan.firstChoiceFigures.mares, 3);
    // 70 + 80 + 90, the scores of the three first choices.
    EXPECT_DOUBLE_EQ(plan.firstChoiceFigures.totalValue, 240);
    EXPECT_DOUBLE_EQ(*plan.firstChoiceFigures.meanDeltaF, (1.0 - 1.0 + 1.5) / 3);
    EXPECT_EQ(plan.firstChoiceFigures.stallionsUsed, 2);

    // Two places (C and D) for three mares: Mora × C 80 + Nube × D 90 beats
    // any plan that keeps Luna, whose only allowed stallion is C.
    EXPECT_EQ(plannedStallions(plan.rows), (QStringList{"-", "C", "D"}));
    // The figures cover only mares that got a stallion, so the mean ΔF below divides by two, not
    // three.
    EXPECT_EQ(plan.figures.mares, 2);
    // 80 + 90. Giving C to Luna instead would reach 70 + 90 = 160, or 70 + 60 = 130 with Mora
    // moved to D.
    EXPECT_DOUBLE_EQ(plan.figures.totalValue, 170);
    EXPECT_DOUBLE_EQ(*plan.figures.meanDeltaF, (-1.0 + 1.5) / 2);
    EXPECT_EQ(plan.figures.stallionsUsed, 2);

    // With room for two mares each, the plan is the first choices.
    const HerdMatingPlan roomy = planHerd(buildHerdPlanInput(crosses, mares, advisorDefaults(MatingSortKey::cs, 2)));
    EXPECT_EQ(plannedStallions(roomy.rows), (QStringList{"C", "C", "D"}));
}

TEST_F(HerdPlanTest, LowerIsBetterCriteriaAreMinimisedAndShownInTheirOwnUnit)
{
    // The number of mares served outranks the total: leaving Luna out and giving C to Mora and
    // Nube would sum to −1.0, lower than the 1.5 expected here, yet the plan with all three wins.
    const HerdMatingPlan plan = planHerd(buildHerdPlanInput(crosses, mares, advisorDefaults(MatingSortKey::deltaF, 2)));
    // Each mare's lowest ΔF is with C, which takes two: all three are planned
    // when Luna keeps C (her only one), and Mora × C −1.0 + Nube × D 1.5 is
    // lower than Nube × C 0.0 + Mora × D 2.0.
    EXPECT_EQ(plannedStallions(plan.rows), (QStringList{"C", "C", "D"}));
    // The row keeps the cross's own figure with its sign, even though this criterion is minimised.
    EXPECT_EQ(plan.rows[1].value, -1.0);
    EXPECT_DOUBLE_EQ(plan.figures.totalValue, 1.0 - 1.0 + 1.5);
    // Without the cap Nube also takes C, as 0.0 is lower than D's 1.5.
    EXPECT_EQ(plannedStallions(plan.firstChoices), (QStringList{"C", "C", "C"}));
}

TEST_F(HerdPlanTest, CsvListsEveryMareInTheExportLayout)
{
    // The stallion's name contains the field separator, so the export has to quote it. Mora's
    // cross has no inbreedingDelta.
    std::vector<CrossResult> withSemicolon = readCrosses(R"([
      {"stallion":"Sol; II","mare":"Luna","score":70,"inbreedingDelta":1.25,
       "relationship":{"equivalent":"half_sibs","gate":"watch"}},
      {"stallion":"Sol; II","mare":"Mora","score":65}
    ])");
    const HerdMatingPlan plan =
        planHerd(buildHerdPlanInput(withSemicolon, {&horses[0], &horses[1]}, advisorDefaults(MatingSortKey::cs, 1)));
    // Starts with the UTF-8 byte order mark, and the comparison is byte for byte. A mare without a
    // stallion still gets a line with all seven columns: her name followed by six separators.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "mare;stallion;criterion;value;delta_f;relationship;gate\n"
                                "Luna;\"Sol; II\";cs;70;1.25;half_sibs;watch\n"
                                "Mora;;;;;;\n";
    EXPECT_EQ(plan.csv(), expected);
    // The criterion's key is part of the file name.
    EXPECT_EQ(plan.exportFileName(), u"Plan_de_cruzas_cs.csv");
}

TEST_F(HerdPlanTest, CsvRelationshipIsWhatTheCloseRelativeChipNames)
{
    // Per mare one cross: a pedigree code, a genomic equivalent, only a kinship, and a code
    // without a gate, which the program does not report as a close relative.
    const std::vector<CrossResult> related = readCrosses(R"([
      {"stallion":"A","mare":"Luna","score":70,"relationship":{"code":"half_sibs","gate":"watch"}},
      {"stallion":"B","mare":"Mora","score":70,"relationship":{"equivalent":"full_sibs","phi":0.25,"gate":"cap"}},
      {"stallion":"C","mare":"Nube","score":70,"relationship":{"phi":0.2,"gate":"watch"}},
      {"stallion":"D","mare":"Zafra","score":70,"relationship":{"code":"cousins"}}
    ])");
    // Sized once and not grown afterwards, so the addresses collected in selected stay valid.
    std::vector<Horse> herd(4);
    const char *names[] = {"Luna", "Mora", "Nube", "Zafra"};
    std::vector<const Horse *> selected;
    for (std::size_t i = 0; i < herd.size(); ++i) {
        herd[i].name = QString::fromLatin1(names[i]);
        selected.push_back(&herd[i]);
    }
    HerdPlanRequest request = advisorDefaults(MatingSortKey::cs, 1);
    // Mora's only cross has the gate "cap", so hiding capped relatives would empty her row.
    request.filters.hideCappedRelatives = false;
    // None of these crosses carries an inbreedingDelta, and a threshold drops crosses without a
    // value, so the ΔF limit would exclude them all.
    request.filters.thresholds.clear();
    const HerdMatingPlan plan = planHerd(buildHerdPlanInput(related, selected, request));
    // The column takes the code, else the equivalent, else "related" when only phi is known.
    // Zafra's code has no gate, so both of her last columns stay blank. The delta_f column is
    // blank throughout for lack of a value.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "mare;stallion;criterion;value;delta_f;relationship;gate\n"
                                "Luna;A;cs;70;;half_sibs;watch\n"
                                "Mora;B;cs;70;;full_sibs;cap\n"
                                "Nube;C;cs;70;;related;watch\n"
                                "Zafra;D;cs;70;;;\n";
    EXPECT_EQ(plan.csv(), expected);
}

TEST(HerdPlanCrossGrouping, GroupsByMareKeyInFileOrderAndKeysEveryStallion)
{
    // Names written in several ways, repeated next to each other and apart.
    const std::vector<CrossResult> stored = readCrosses(R"([
      {"stallion":"Sol","mare":"Alba","score":1},
      {"stallion":"Sol","mare":" alba","score":1},
      {"stallion":"Rayo ","mare":"Brisa","score":1},
      {"stallion":"RAYO","mare":"Alba","score":1},
      {"stallion":"Sol","mare":"Brisa","score":1},
      {"stallion":"sol","mare":"ALBA ","score":1}
    ])");
    const HerdPlanCrosses grouped(stored);
    // Lookups expect a finished key, trimmed and lower-cased: "alba" finds four crosses, "Alba"
    // none. An unknown key gives an empty list.
    const struct
    {
        const char *mareKey;
        std::vector<int> crosses; // positions in the file
    } cases[] = {{"alba", {0, 1, 3, 5}}, {"brisa", {2, 4}}, {"Alba", {}}, {"cometa", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mareKey);
        // Subtracting the start of stored turns each pointer into a file position. That works only
        // because the groups refer to the elements of stored itself rather than to copies.
        std::vector<int> found;
        for (const CrossResult *cross : grouped.ofMare(QString::fromUtf8(c.mareKey)))
            found.push_back(int(cross - stored.data()));
        EXPECT_EQ(found, c.crosses);
        EXPECT_EQ(grouped.hasMare(QString::fromUtf8(c.mareKey)), !c.crosses.empty());
    }
    // One entry per stored cross, in file order: "Rayo " and "RAYO" share a key, as do "Sol" and
    // "sol".
    const char *stallionKeys[] = {"sol", "sol", "rayo", "rayo", "sol", "sol"};
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(grouped.stallionKeyOf(stored[i]), QString::fromUtf8(stallionKeys[i])) << "cross " << i;
}

TEST(HerdPlanEvenShare, DividesTheMaresByTheStallionsTheyHaveCrossesWithRoundedUp)
{
    const std::vector<CrossResult> stored = readCrosses(R"([
      {"stallion":"Sol","mare":"Alba","score":90},
      {"stallion":"Trueno","mare":"Alba","score":70,"relationship":{"code":"full_sibs","gate":"cap"}},
      {"stallion":"sol ","mare":"Brisa","score":85},
      {"stallion":"Rayo","mare":"Cometa","score":60},
      {"stallion":"Viento","mare":"Other","score":99},
      {"stallion":"Brumo","mare":"Other","score":99}
    ])");
    // Traces of the division: Alba, Brisa and Dalia over Sol and Trueno give 3 / 2, rounded up to
    // 2; Cometa, Dalia and Estela over Rayo alone give 3. With no stallion to divide by, the
    // result is 1, so it can serve as a cap.
    const struct
    {
        const char *what;
        std::vector<const char *> mares;
        int expected;
    } cases[] = {
        {"three mares over Sol and Trueno (a capped relative counts too)", {"Alba", "Brisa", "Dalia"}, 2},
        {"names matched trimmed and in any case, each mare once", {"alba ", "ALBA", "Brisa"}, 1},
        {"mares without crosses count among the mares", {"Cometa", "Dalia", "Estela"}, 3},
        {"stallions of mares not asked about do not count", {"Cometa", "Dalia"}, 2},
        {"more stallions than mares", {"Alba"}, 1},
        {"no mare has a cross", {"Dalia", "Estela"}, 1},
        {"no mares", {}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Created at full size before the loop takes addresses of its elements.
        std::vector<Horse> horses(c.mares.size());
        std::vector<const Horse *> mares;
        for (std::size_t i = 0; i < horses.size(); ++i) {
            horses[i].name = QString::fromUtf8(c.mares[i]);
            mares.push_back(&horses[i]);
        }
        EXPECT_EQ(evenShareOfStallions(stored, mares), c.expected);
    }
    // No crosses and no mares at all still give 1.
    EXPECT_EQ(evenShareOfStallions({}, {}), 1);
}

} // namespace
} // namespace sorvane
