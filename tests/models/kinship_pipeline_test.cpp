// The kinship computed here against the values the pipeline delivered with the
// bundled demo flavour: every pair of its pedigree-crosses matrix and every
// stored pedigree F, equivalent generations and deepest generation.

#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "models/kinship.h"
#include "models/pedigree_cross_table.h"
#include "models/pedigree_graph.h"

#include <QHash>

#include <gtest/gtest.h>

#include <cmath>

namespace sorvane {
namespace {

// The files store F with six decimals, rounded from the pipeline's exact
// value, so a stored value lies within half a unit of the sixth decimal of
// it; both sides compute exactly in double precision, whose differences are
// far below 1e-12.
constexpr double kStoredFTolerance = 0.5e-6 + 1e-12;
// Equivalent generations are stored with two decimals.
constexpr double kStoredEgTolerance = 0.5e-2 + 1e-12;

class PipelineKinship : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        repo = new HorseRepository(std::make_shared<FolderAssetStore>(QStringLiteral(SORVANE_DEMO_BUNDLE)),
                                   DataKey::fromBuild());
        repo->loadPedigreeGraph();
        repo->loadPedigreeCrosses();
    }
    static void TearDownTestSuite()
    {
        delete repo;
        repo = nullptr;
    }
    static HorseRepository *repo;
};
HorseRepository *PipelineKinship::repo = nullptr;

TEST_F(PipelineKinship, EveryPairOfThePedigreeCrossesMatrixAgrees)
{
    const PedigreeGraph &graph = repo->pedigreeGraph();
    const PedigreeCrossTable &table = repo->pedigreeTable();
    ASSERT_GT(graph.n(), 0);
    ASSERT_GT(table.pairCount(), 0);

    QHash<QString, int> nodeById;
    for (const PedigreeRosterEntry &row : graph.roster()) {
        if (row.xid)
            nodeById.insert(*row.xid, row.node);
    }
    KinshipCalculator calc(graph);
    qint64 compared = 0;
    double worst = 0;
    for (int m = 0; m < table.mareCount(); ++m) {
        const int mare = nodeById.value(table.mareIds()[m], -1);
        ASSERT_GE(mare, 0) << qPrintable(table.mareIds()[m]);
        for (int s = 0; s < table.stallionCount(); ++s) {
            const std::optional<double> stored = table.cell(m, s);
            if (!stored)
                continue;
            const int stallion = nodeById.value(table.stallionIds()[s], -1);
            ASSERT_GE(stallion, 0) << qPrintable(table.stallionIds()[s]);
            const PedigreeCoefficient local = calc.kinship(stallion, mare);
            ASSERT_TRUE(local.value);
            const double difference = std::abs(*local.value - *stored);
            worst = std::max(worst, difference);
            ASSERT_LE(difference, kStoredFTolerance)
                << qPrintable(table.stallionNames()[s]) << " x " << qPrintable(table.mareNames()[m]);
            ++compared;
        }
    }
    EXPECT_EQ(compared, table.pairCount());
    RecordProperty("pairs", int(compared));
    std::printf("compared %lld pairs; largest difference %.3g\n", static_cast<long long>(compared), worst);
}

TEST_F(PipelineKinship, EveryStoredPedigreeFAgrees)
{
    const PedigreeGraph &graph = repo->pedigreeGraph();
    ASSERT_GT(graph.roster().size(), 0u);
    KinshipCalculator calc(graph);
    int compared = 0;
    double worst = 0;
    for (const PedigreeRosterEntry &row : graph.roster()) {
        const PedigreeCoefficient local = calc.inbreeding(row.node);
        ASSERT_TRUE(local.value) << qPrintable(row.name);
        if (row.f) {
            worst = std::max(worst, std::abs(*local.value - *row.f));
            ASSERT_NEAR(*local.value, *row.f, kStoredFTolerance) << qPrintable(row.name);
            ++compared;
        }
        if (row.eg) {
            EXPECT_NEAR(local.basis.equivalentGenerations, *row.eg, kStoredEgTolerance) << qPrintable(row.name);
        }
        if (row.maxGen) {
            EXPECT_EQ(local.basis.depth, *row.maxGen) << qPrintable(row.name);
        }
    }
    EXPECT_GT(compared, 0);
    std::printf("compared %d stored F values; largest difference %.3g\n", compared, worst);
}

} // namespace
} // namespace sorvane
