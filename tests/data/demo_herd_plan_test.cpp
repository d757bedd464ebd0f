// The herd mating plan over the bundled demo flavour's season: every
// genotyped mare under the advisor's default filters and more.

#include "data/asset_store.h"
#include "data/herd_mating_plan.h"
#include "data/horse_repository.h"
#include "data/mating_engine.h"
#include "models/cross_result.h"
#include "models/horse.h"
#include "models/name_key.h"
#include "models/pedigree_cross_table.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Plans the season with strict filters and checks every planned cross against them, both in the
// plan itself and in the first choices, which ignore how many mares a stallion may take.
TEST(DemoHerdPlan, ExcludedCrossesAreNeverPlanned)
{
    HorseRepository repo(std::make_shared<FolderAssetStore>(QStringLiteral(SORVANE_DEMO_BUNDLE)), DataKey::fromBuild());
    repo.loadAll();
    const std::vector<CrossResult> &crosses = repo.loadCrosses();
    std::vector<const Horse *> mares;
    for (const Horse *mare : repo.getMares()) {
        if (mare->mstn)
            mares.push_back(mare);
    }
    ASSERT_FALSE(mares.empty());

    HerdPlanRequest request;
    request.filters.hideAffectedRisk = true;
    request.filters.hideCappedRelatives = true;
    request.filters.thresholds.insert(MatingSortKey::deltaF, 2.0);
    request.maxMaresPerStallion = 2;
    int affected = 0, capped = 0, overLimit = 0;
    for (const CrossResult &cross : crosses) {
        affected += MatingEngine::hasAffectedRisk(cross);
        capped += MatingEngine::hasCappedRelationship(cross);
        // A cross without a delta counts as over the limit here, since 99 > 2.0. This matches the
        // check below, where a planned cross must have a delta.
        overLimit += cross.inbreedingDelta.value_or(99) > 2.0;
    }
    // The season has crosses of each kind the filters drop, so the check bites.
    EXPECT_GT(affected, 0);
    EXPECT_GT(capped, 0);
    EXPECT_GT(overLimit, 0);

    const HerdMatingPlan plan = planHerd(buildHerdPlanInput(crosses, mares, request));
    // Crosses name their mares, so two mares of one name are one row.
    QSet<QString> names;
    for (const Horse *mare : mares)
        names.insert(nameKey(mare->name));
    // A mare for whom no cross is left still has a row, one with an empty cross, so the number of
    // rows equals the number of distinct names.
    ASSERT_EQ(plan.rows.size(), std::size_t(names.size()));
    EXPECT_GT(plan.figures.mares, 0);
    QHash<QString, int> load;
    for (const auto *rows : {&plan.rows, &plan.firstChoices}) {
        for (const HerdPlanRow &row : *rows) {
            if (!row.cross)
                continue;
            SCOPED_TRACE(qPrintable(row.mare + QStringLiteral(" x ") + row.cross->stallion));
            EXPECT_FALSE(MatingEngine::hasAffectedRisk(*row.cross));
            EXPECT_FALSE(MatingEngine::hasCappedRelationship(*row.cross));
            // An ASSERT, because the next line dereferences the optional.
            ASSERT_TRUE(row.cross->inbreedingDelta);
            EXPECT_LE(*row.cross->inbreedingDelta, 2.0);
            // The load is counted for the plan alone: first choices may give one stallion more
            // than two mares.
            if (rows == &plan.rows)
                ++load[row.cross->stallion];
        }
    }
    for (auto it = load.cbegin(); it != load.cend(); ++it)
        EXPECT_LE(it.value(), 2) << qPrintable(it.key());
    // The two totals are sums of floating-point values, so a shortfall of 1e-9 per planned mare is
    // allowed; for 50 mares that is 5e-8.
    EXPECT_GE(plan.firstChoiceFigures.totalValue, plan.figures.totalValue - 1e-9 * plan.figures.mares)
        << "the first choices ignore capacity, so no plan of as many mares can beat them";
}

} // namespace
} // namespace sorvane
