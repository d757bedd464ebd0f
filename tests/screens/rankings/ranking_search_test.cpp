/*
 * Runs one search through a series of query changes and checks after each that its rows and counts
 * equal those the ranking builds from scratch for the same query. The search remembers earlier
 * answers, so the order of the steps matters: each states whether its answer should come from that
 * memory, given the steps before it. The breed data holds ties, horses without a score and names
 * that share a beginning, so a narrowed filter has ranks and counts to get wrong.
 */
#include "data/ranking_repository.h"
#include "screens/rankings/ranking_search.h"
#include "support/gtest_qt_printers.h"
#include "support/herd_fixture.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Sixty horses in three families of names, with tied scores, and a few sires.
QByteArray searchBreed()
{
    QByteArray horses;
    const char *families[] = {"Cabra", "Luz", "Cabral"};
    // Families alternate by i % 3 and scores repeat by i % 11. Every seventh horse has an empty
    // career: 9 of 60, leaving 51 scored, one more than the fifty rows of an unfiltered ranking.
    // Horse 2 becomes "Cabral 2" with ps 2, horse 7 "Luz 7" without ps.
    for (int i = 0; i < 60; ++i) {
        horses += QStringLiteral(R"({"id":"h%1","name":"%2 %3","career":{%4}},)")
                      .arg(i)
                      .arg(QLatin1StringView(families[i % 3]))
                      .arg(i)
                      .arg(i % 7 == 0 ? QString() : QStringLiteral(R"("ps":%1)").arg(i % 11))
                      .toUtf8();
    }
    // Each horse ends in a comma, and JSON allows none after the last.
    horses.chop(1);
    return R"([{"prefix":"P","horses":[)" + horses + R"(],
      "sires":[{"name":"Cabra Sol","nOffspring":8,"offspringMeanPs":40,"nOffspringWithPs":6,"offspring":[]},
               {"name":"Luz Viento","nOffspring":3,"offspringMeanPs":30,"nOffspringWithPs":2,"offspring":[]}],
      "dams":[{"name":"Cabra Luna","nOffspring":4,"offspringMeanPs":50,"nOffspringWithPs":4,"offspring":[]}]}])";
}

// One line of text for each entry lets a single comparison cover order, rank, name, label and bar,
// and lets a failure print the rows that differ.
QStringList rows(const std::vector<RankingEntry> &entries)
{
    QStringList out;
    for (const RankingEntry &e : entries)
        out << QStringLiteral("%1 %2 %3 %4").arg(e.rank).arg(e.name, e.valueLabel).arg(e.barFraction);
    return out;
}

TEST(RankingSearch, TypingGivesWhatTheRankingBuildsItself)
{
    test::HerdFixture herd;
    herd.files[QStringLiteral("breed.json")] = searchBreed();
    const auto repository = herd.loaded();
    const RankingRepository ranking(*repository);
    RankingSearch search(ranking);

    const struct
    {
        RankingQueryChanges change;
        bool fromCache;
    } steps[] = {
        {{.nameFilter = QStringLiteral("c")}, false},
        {{.nameFilter = QStringLiteral("ca")}, true}, // narrows "c"
        {{.nameFilter = QStringLiteral("cabral")}, true},
        {{.nameFilter = QStringLiteral("cabral 1")}, true},
        {{.nameFilter = QStringLiteral(" CABRAL 1 ")}, true}, // the same filter, as the ranking reads it
        {{.nameFilter = QStringLiteral("cab")}, true}, // deleting back to a narrowing of "ca"
        {{.nameFilter = QStringLiteral("ab")}, false}, // contains no remembered filter
        {{.nameFilter = QString()}, false}, // no filter: the first fifty, from the ranking
        {{.nameFilter = QStringLiteral("luz 4")}, false},
        {{.nameFilter = QStringLiteral("zz")}, false},
        {{.metric = RankingMetric::meanOffspringPs, .nameFilter = QStringLiteral("ca")}, false}, // a new measure
        {{.nameFilter = QStringLiteral("cab")}, true},
        {{.progenySex = ProgenySex::both}, false},
        {{.minOffspring = 1}, false},
        {{.nameFilter = QStringLiteral("cabra ")}, true}, // narrows "cab", kept after the last change
        {{.nameFilter = QStringLiteral("cabra l")}, true},
    };
    RankingQuery query;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // Changes accumulate: the step that sets only minOffspring still filters by "cab" and
        // still asks for both sexes.
        query = query.copyWith(steps[i].change);
        const RankingSearch::Ranked ranked = search.rank(query);
        const RankingResult built = ranking.build(query);
        EXPECT_EQ(rows(*ranked.entries), rows(built.entries)) << i;
        EXPECT_EQ(ranked.summary.totalCandidates, built.totalCandidates) << i;
        EXPECT_EQ(ranked.summary.rankedCount, built.rankedCount) << i;
        EXPECT_EQ(ranked.summary.noValueCount, built.noValueCount) << i;
        EXPECT_EQ(ranked.summary.belowMinCount, built.belowMinCount) << i;
        EXPECT_EQ(ranked.summary.basis, built.basis) << i;
        EXPECT_EQ(ranked.summary.metric, built.metric) << i;
        // The rows are handed over through the entries pointer, so the summary's own list stays
        // empty.
        EXPECT_TRUE(ranked.summary.entries.empty());
        EXPECT_EQ(ranked.fromCache, steps[i].fromCache) << i;
    }
}

} // namespace
} // namespace sorvane
