// The herd's genetic figures against the values the pipeline delivered with
// the bundled demo flavour: every stored pedigree F, equivalent generations
// and deepest generation; and the demo herd's figures, printed for the notes.

#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "models/herd_genetics.h"
#include "models/pedigree_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace sorvane {
namespace {

// The files store F with six decimals and equivalent generations with two,
// rounded from the pipeline's exact values; both sides compute exactly in
// double precision.
constexpr double kStoredFTolerance = 0.5e-6 + 1e-12;
// A stored 3.27 can stand for anything from 3.265 to 3.275, hence half a unit of the last decimal.
// The extra 1e-12 absorbs floating-point noise at the edges.
constexpr double kStoredEgTolerance = 0.5e-2 + 1e-12;

TEST(PipelineHerdGenetics, EveryStoredValueAgreesAndTheFiguresAreDefined)
{
    HorseRepository repo(std::make_shared<FolderAssetStore>(QStringLiteral(SORVANE_DEMO_BUNDLE)), DataKey::fromBuild());
    repo.loadAll();
    repo.loadPedigreeGraph();
    const PedigreeGraph &graph = repo.pedigreeGraph();
    // With an empty roster the loop below would check nothing.
    ASSERT_GT(graph.roster().size(), 0u);
    QStringList genotyped;
    for (const Horse &horse : repo.horses())
        genotyped.push_back(horse.name);
    // The herd is handed over as names, which are matched to graph nodes without regard to case.
    const HerdGenetics herd(graph, genotyped);
    // Animals on a parentage loop or descended from one get no F, so a loop here would also fail
    // the check that each roster row has a value.
    EXPECT_EQ(herd.order().loopedCount(), 0);

    int compared = 0;
    double worst = 0;
    for (const PedigreeRosterEntry &row : graph.roster()) {
        const auto f = herd.inbreeding().f(row.node);
        ASSERT_TRUE(f) << qPrintable(row.name);
        // Stored figures are optional. Rows without an F are skipped and not counted, and the
        // count is checked after the loop so that the comparison can't pass by skipping
        // everything.
        if (row.f) {
            worst = std::max(worst, std::abs(*f - *row.f));
            ASSERT_NEAR(*f, *row.f, kStoredFTolerance) << qPrintable(row.name);
            ++compared;
        }
        if (row.eg) {
            // The dereference relies on the F check above: looped animals lack both figures.
            EXPECT_NEAR(*herd.inbreeding().equivalentGenerations(row.node), *row.eg, kStoredEgTolerance)
                << qPrintable(row.name);
        }
        if (row.maxGen) {
            EXPECT_EQ(herd.inbreeding().maxGeneration(row.node), *row.maxGen) << qPrintable(row.name);
        }
    }
    EXPECT_GT(compared, 0);
    std::printf("compared %d stored F values; largest difference %.3g\n", compared, worst);

    for (const auto population : {ReferencePopulation::recentBreederAnimals, ReferencePopulation::genotypedHerd}) {
        const FounderAnalysis &a = herd.analysis(population);
        EXPECT_GT(a.members, 0);
        // Stops the test before the optionals are dereferenced below.
        ASSERT_TRUE(a.fe && a.fa && a.ne && a.neStandardError);
        // fe looks at founders alone, while fa also reflects later bottlenecks and so can't be
        // larger. Two full siblings K and L with an inbred-free parent A, itself a child of two
        // founders, give fe 2.67 but fa 2.
        EXPECT_LE(*a.fa, *a.fe);
        EXPECT_FALSE(a.mainAncestors.empty());
        // A printed -1 means that no number of ancestors reaching half was available.
        std::printf("%s: N %d, founders %d, fe %.2f, fa %.2f (ranked %d, half by %d), Ne %.1f ± %.1f from %d\n",
                    population == ReferencePopulation::genotypedHerd ? "genotyped herd" : "recent animals", a.members,
                    a.founders, *a.fe, *a.fa, a.ancestorsRanked, a.ancestorsForHalf.value_or(-1), *a.ne,
                    *a.neStandardError, a.withDeltaF);
        for (const MarginalAncestor &m : a.mainAncestors)
            std::printf("  %-28s %6.2f %% (whole %6.2f %%), %d descendants\n", qPrintable(graph.name(m.node)),
                        100 * m.marginal, 100 * m.contribution, m.descendants);
    }
    std::printf("recent population born %d-%d\n", herd.recentFrom().value_or(0), herd.recentTo().value_or(0));
    for (const BirthYearTrend &y : herd.trend())
        std::printf("  %d: %3d animals, mean F %.4f, mean EG %.2f\n", y.year, y.animals, y.meanF,
                    y.meanEquivalentGenerations);
}

} // namespace
} // namespace sorvane
