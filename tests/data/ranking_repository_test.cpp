/*
 * Ranks a small hand-made breed and checks the order, shared ranks, value texts, bar lengths and
 * counts that come out. RankingTest loads the breed from rankingBreed() into a HorseRepository and
 * puts a RankingRepository on top; its tests state what differs from the default query and compare
 * entries through rows(). Candidates are either horses or the sires and dams with offspring,
 * depending on the measure. The plain tests at the end bring their own data for non-ASCII names,
 * zero values, a repository that is not loaded yet and the query defaults.
 */
#include "data/horse_repository.h"
#include "data/ranking_repository.h"
#include "support/gtest_qt_printers.h"
#include "support/herd_fixture.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Five horses with careers, three sires and a dam with offspring, and a
// second group of sixty "Cab" horses ranked only by PS.
QByteArray rankingBreed()
{
    // The names run from "Cab 01" to "Cab 60" with a PS equal to the number. The first arg() fills
    // both places of %1, the second fills %2 padded to two digits. Every piece ends in a comma, so
    // another horse has to follow this block in the JSON array.
    QByteArray cab;
    for (int i = 1; i <= 60; ++i)
        cab += QStringLiteral(R"({"id":"c%1","name":"Cab %2","career":{"ps":%1}},)")
                   .arg(i)
                   .arg(i, 2, 10, QChar(u'0'))
                   .toUtf8();
    // The expected counts rest on this data: 5 + 60 + 2 = 67 horses, three sires and one dam.
    // Changing the number of horses or leaving out a field here shifts totals in several tests.
    return R"([
      {"prefix":"A","horses":[
         {"id":"h1","name":"Alba","career":{"ps":120,"nAwards":10,"tcs":55.55,"maxClassCode":"TC","careerSeasons":2,"careerConsistency":0.9,"nMatches":12}},
         {"id":"h2","name":"beta","birthYear":2010,"sire":"Sol","dam":"Luna","career":{"ps":80,"nAwards":8,"maxClassCode":"CL",
            "careerSeasons":3,"careerConsistency":0.456,"obsMode":"estimated","nMatches":12,"nMatchesExpected":40,
            "nEliteMatches":3,"nEliteMatchesExpected":9,"firstYear":2015,"lastYear":2019,"bppWins":2}},
         {"id":"h3","name":"Alfa","career":{"ps":0,"nAwards":8}},
         {"id":"h4","name":"Delta","career":{"ps":-5,"nAwards":5}},
         {"id":"h5","name":"Eco"}],
       "sires":[
         {"name":"Sol","nOffspring":8,"tcOffspring":1,"totalOffspringMatches":1234567,"offspringMeanPs":45.25,"nOffspringWithPs":6,
          "offspring":[
            {"name":"A1","maxClassCode":"AHG","nMatches":10,"nMatchesShown":30,"obsMode":"estimated","careerSeasons":4,"birthYear":1998},
            {"name":"A2","maxClassCode":"TC","nMatches":57,"tcEver":true,"maxRiderHcp":8,"careerSeasons":2,"birthYear":2009},
            {"name":"A3","nMatches":12,"birthYear":1899},
            {"name":"A4","maxClassCode":"CL","birthYear":2101},
            {"name":"A5","maxClassCode":"LG","nMatchesShown":3},
            {"name":"A6","maxClassCode":"MJ","nMatches":1,"tcEver":true}]},
         {"name":"Viento","nOffspring":4,"tcOffspring":0,"offspringMeanPs":60,"nOffspringWithPs":2,
          "offspring":[{"name":"V1","birthYear":2004}]},
         {"name":"Nube","offspring":[]}],
       "dams":[
         {"name":"Luna","nOffspring":20,"tcOffspring":2,"offspringMeanPs":50,"nOffspringWithPs":10,"offspring":[]}]},
      {"prefix":"B","horses":[)"
        + cab + R"(
         {"id":"g1","name":"Gemelo"},{"id":"g2","name":" GEMELO "}],
       "sires":[],"dams":[]}
    ])";
}

class RankingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The breed file has to be replaced before loaded(), which reads it.
        herd.files[QStringLiteral("breed.json")] = rankingBreed();
        repo = herd.loaded();
        ranking = std::make_unique<RankingRepository>(*repo);
    }
    RankingResult build(const RankingQueryChanges &changes) const
    {
        // Starts from the default query: PS, sires, a minimum of 5 offspring and a limit of 50. A
        // test that leaves out a field depends on these values.
        return ranking->build(RankingQuery().copyWith(changes));
    }

    // Members are destroyed in reverse order, so ranking goes before the repository it reads from.
    // Keep this order.
    test::HerdFixture herd;
    std::unique_ptr<HorseRepository> repo;
    std::unique_ptr<RankingRepository> ranking;
};

QStringList rows(const RankingResult &r)
{
    QStringList out;
    // Gives "rank name label bar". Name and label are filled in by one arg() call, so a percent
    // sign inside a name is not taken for a place marker. The bar is printed with up to six
    // significant digits: 1 stays "1", and 1/12 becomes "0.0833333".
    for (const RankingEntry &e : r.entries)
        out << QStringLiteral("%1 %2 %3 %4").arg(e.rank).arg(e.name, e.valueLabel).arg(e.barFraction);
    return out;
}

TEST_F(RankingTest, CompetitionRanksBarsAndCounts)
{
    const RankingResult awards = build({.metric = RankingMetric::awards});
    // Equal values share a rank and are ordered by lower-cased name.
    EXPECT_EQ(rows(awards), (QStringList{"1 Alba 10 1", "2 Alfa 8 0.8", "2 beta 8 0.8", "4 Delta 5 0.5"}));
    // 67 candidates split into 4 with awards and 63 without: Eco, the sixty Cabs and the two
    // Gemelos. Four of 67 counts as low coverage, while the 64 of 67 for PS below does not.
    EXPECT_EQ(awards.totalCandidates, 67);
    EXPECT_EQ(awards.rankedCount, 4);
    EXPECT_EQ(awards.noValueCount, 63);
    EXPECT_EQ(awards.belowMinCount, 0);
    EXPECT_EQ(awards.basis, BarBasis::topOfList);
    EXPECT_TRUE(awards.isLowCoverage());
    EXPECT_EQ(awards.entries[0].horse->id, u"h1");
    EXPECT_EQ(awards.entries[0].card, nullptr);
    EXPECT_FALSE(awards.entries[0].sampleN);

    // An absolute bar is the value over 100, clamped; a PS of 0 is a value.
    const RankingResult ps = build({.metric = RankingMetric::ps});
    EXPECT_EQ(ps.basis, BarBasis::absolute);
    EXPECT_EQ(ps.entries.size(), 50u) << "without a filter the first 50";
    EXPECT_EQ(ps.rankedCount, 64);
    EXPECT_FALSE(ps.isLowCoverage());
    // Alba's 120 is cut to a full bar, while the label still shows 120.
    EXPECT_EQ(rows(ps).mid(0, 3), (QStringList{"1 Alba 120 1", "2 beta 80 0.8", "3 Cab 60 60 0.6"}));

    // The names of the 64 ranked horses all contain an "a", so this filter hides nobody and, as
    // filters lift the limit of 50, shows the end of the list. There -5 is clamped to an empty
    // bar.
    const RankingResult all = build({.metric = RankingMetric::ps, .nameFilter = QStringLiteral("a")});
    EXPECT_EQ(rows(all).mid(all.entries.size() - 2), (QStringList{"63 Alfa 0 0", "64 Delta -5 0"}));
}

TEST_F(RankingTest, ValueTextsPerMeasure)
{
    // Several values are worked out from Sol's offspring. The seasons are (4 + 2) / 2 = 3.0,
    // because those without a season count are left out. The years 1998 to 2009 make 12, both ends
    // included. For the mean handicap A2 supplies 8 and A6 has none; counting A6 as zero would
    // give 4.0. The rate is 1 of 8, or 12.5%.
    const struct
    {
        RankingMetric metric;
        const char16_t *name;
        const char16_t *label;
    } cases[] = {
        {RankingMetric::tcs, u"Alba", u"55.5"}, // 55.55 is just below the half in binary
        {RankingMetric::maxClass, u"Alba", u"5"},
        {RankingMetric::maxClass, u"beta", u"4"},
        {RankingMetric::matches, u"beta", u"40"}, // estimated matches are shown
        {RankingMetric::eliteMatches, u"beta", u"9"},
        {RankingMetric::consistency, u"beta", u"0.46"},
        {RankingMetric::offspringMatches, u"Sol", u"1\u2009234\u2009567"}, // thin spaces
        {RankingMetric::tcRate, u"Sol", u"12.5%"},
        {RankingMetric::meanOffspringPs, u"Sol", u"45.3"}, // an exact half rounds away from zero
        {RankingMetric::activeYears, u"Sol", u"12 yr"},
        {RankingMetric::meanOffspringSeasons, u"Sol", u"3.0"},
        {RankingMetric::tcProgenyMeanHcp, u"Sol", u"8.0"},
    };
    for (const auto &c : cases) {
        // A minimum of 0 turns the gate off, so a small sample cannot hide an entry whose text is
        // being tested.
        const RankingResult r = build({.metric = c.metric, .minOffspring = 0});
        const auto it = std::find_if(r.entries.begin(), r.entries.end(),
                                     [&](const RankingEntry &e) { return e.name == QStringView(c.name); });
        ASSERT_NE(it, r.entries.end()) << metricKey(c.metric).toStdString();
        EXPECT_EQ(it->valueLabel, QStringView(c.label)) << metricKey(c.metric).toStdString();
    }
}

TEST_F(RankingTest, ConsistencyNeedsThreeSeasons)
{
    // Alba's 0.9 would lead, but it rests on two seasons. Beta has three and is left alone at the
    // top, so its bar is full.
    const RankingResult r = build({.metric = RankingMetric::consistency});
    EXPECT_EQ(rows(r), (QStringList{"1 beta 0.46 1"}));
}

TEST_F(RankingTest, ProgenySexesSampleSizesAndGates)
{
    // Counts are not comparable across sexes: "both" ranks sires only.
    const RankingResult counts =
        build({.metric = RankingMetric::nOffspring, .minOffspring = 50, .progenySex = ProgenySex::both});
    // The three sires are the candidates; Luna, with 20 offspring, would lead if dams were
    // included. Nube states no count and is the one without a value.
    EXPECT_EQ(counts.totalCandidates, 3);
    EXPECT_EQ(rows(counts), (QStringList{"1 Sol 8 1", "2 Viento 4 0.5"}));
    EXPECT_EQ(counts.noValueCount, 1);
    EXPECT_EQ(counts.belowMinCount, 0) << "the minimum applies to the gated measures only";
    EXPECT_FALSE(counts.entries[0].sampleN);
    EXPECT_EQ(counts.entries[0].role, u"sire");

    const RankingResult means = build({.metric = RankingMetric::meanOffspringPs, .progenySex = ProgenySex::both});
    EXPECT_EQ(means.totalCandidates, 4);
    // The bar comes from the unrounded value: 45.25 is shown as 45.3 but gives 0.4525.
    EXPECT_EQ(rows(means), (QStringList{"1 Luna 50.0 0.5", "2 Sol 45.3 0.4525"}));
    EXPECT_EQ(means.belowMinCount, 1) << "Viento has 2 offspring with a PS, below 5";
    EXPECT_EQ(means.noValueCount, 1);
    EXPECT_EQ(means.entries[0].role, u"dam");
    // The sample is the number of offspring with a PS, 10, and not Luna's 20 offspring.
    EXPECT_EQ(means.entries[0].sampleN, 10);

    const RankingResult ungated = build({.metric = RankingMetric::meanOffspringPs, .minOffspring = 0});
    // Luna is missing because the default query ranks sires.
    EXPECT_EQ(rows(ungated), (QStringList{"1 Viento 60.0 0.6", "2 Sol 45.3 0.4525"}));
    EXPECT_EQ(ungated.entries[0].sampleN, 2) << "n is still shown without a gate";

    const RankingResult dams = build({.metric = RankingMetric::tcRate, .progenySex = ProgenySex::dams});
    // 2 of 20 is 10.0%. Unlike the mean PS, the rate is drawn against the top of the list, so the
    // leader's bar is full.
    EXPECT_EQ(rows(dams), (QStringList{"1 Luna 10.0% 1"}));
}

TEST_F(RankingTest, AZeroRateIsRankedButAZeroCountIsNot)
{
    const RankingResult rate = build({.metric = RankingMetric::tcRate, .minOffspring = 0});
    // Viento's 0 of 4 is a real result and stays in the list, whereas a count of 0 below is
    // treated as no value. Together with Nube that makes the two without a value.
    EXPECT_EQ(rows(rate), (QStringList{"1 Sol 12.5% 1", "2 Viento 0.0% 0"}));
    EXPECT_EQ(rate.entries[0].sampleN, 8);
    const RankingResult count = build({.metric = RankingMetric::tcOffspring});
    EXPECT_EQ(rows(count), (QStringList{"1 Sol 1 1"}));
    EXPECT_EQ(count.noValueCount, 2);
}

TEST_F(RankingTest, ActiveSpan)
{
    const RankingResult r = build({.metric = RankingMetric::activeYears});
    // Viento has a single year, and 1/12 of Sol's span gives 0.0833333. With one year the label is
    // just that year, without a length or a dash.
    EXPECT_EQ(rows(r), (QStringList{"1 Sol 12 yr 1", "2 Viento 1 yr 0.0833333"}));
    EXPECT_EQ(r.entries[0].spanLabel, QStringLiteral("12 yr · 1998–2009")) << "1899 and 2101 do not count";
    EXPECT_EQ(r.entries[1].spanLabel, u"2004");
}

TEST_F(RankingTest, HorseBreakdown)
{
    const RankingResult r = build({.metric = RankingMetric::awards, .nameFilter = QStringLiteral("BETA")});
    ASSERT_EQ(r.entries.size(), 1u);
    // Order matters, as the vectors are compared as a whole. Beta has no TCS or nominations, so
    // those lines are absent instead of empty. The third field is the class tier, set here for the
    // class line. The tilde marks numbers taken from the expected counts of an estimated record.
    const std::vector<RankingStat> expected = {
        {"birthYear", "2010", {}},
        {"maxClass", QStringLiteral("Clasificación"), 4},
        {"ps", "80", {}},
        {"matches", "~40", {}},
        {"eliteMatches", "~9", {}},
        {"seasons", "3", {}},
        {"careerSpan", QStringLiteral("2015 – 2019"), {}},
        {"consistency", "0.46", {}},
        {"awards", "8", {}},
        {"bppWins", "2", {}},
        {"sire", "Sol", {}},
        {"dam", "Luna", {}},
    };
    EXPECT_EQ(r.entries[0].breakdown, expected);

    // Most lines disappear when the data is missing, but the career span stays with a dash.
    const RankingResult bare = build({.metric = RankingMetric::awards, .nameFilter = QStringLiteral("delta")});
    EXPECT_EQ(
        bare.entries[0].breakdown,
        (std::vector<RankingStat>{{"ps", "-5", {}}, {"careerSpan", QStringLiteral("—"), {}}, {"awards", "5", {}}}));
}

TEST_F(RankingTest, ProgenyBreakdown)
{
    const RankingResult r = build({.metric = RankingMetric::nOffspring, .nameFilter = QStringLiteral("sol")});
    ASSERT_EQ(r.entries.size(), 1u);
    // A1 shows 30 rather than its 10 recorded matches, with a tilde because it is estimated; A5
    // has a shown count but no such mark. Sol has six offspring and five are listed, so A4, which
    // has no matches, drops out.
    const std::vector<RankingStat> expected = {
        {"nOffspring", "8", {}},
        {"tcOffspring", "1", {}},
        {"offspringMatches", QStringLiteral("1\u2009234\u2009567"), {}},
        {"tcRate", "12.5%", {}},
        {"activeYears", QStringLiteral("12 yr · 1998–2009"), {}},
        {"meanOffspringSeasons", "3.0", {}},
        {"tcProgenyMeanHcp", "8.0", {}},
        {"meanOffspringPs", "45.3 (n=6)", {}},
        // The five most notable offspring: class tier, then matches shown.
        {"A2", QStringLiteral("TC · 57 m"), 5},
        {"A1", QStringLiteral("AHG · ~30 m"), 4},
        {"A6", QStringLiteral("MJ · 1 m"), 2},
        {"A5", QStringLiteral("LG · 3 m"), 1},
        {"A3", "12 m", 0},
    };
    EXPECT_EQ(r.entries[0].breakdown, expected);

    // The minimum is 0, so the gate cannot be the reason for the empty result: a matching name
    // does not bring back a candidate without a value.
    const RankingResult nube =
        build({.metric = RankingMetric::meanOffspringPs, .minOffspring = 0, .nameFilter = QStringLiteral("nube")});
    EXPECT_TRUE(nube.entries.empty()) << "Nube has no value";
    const RankingResult viento = build({.metric = RankingMetric::nOffspring, .nameFilter = QStringLiteral("viento")});
    // A missing match total reads as 0, while the means that cannot be computed are left out. The
    // mean PS is still given with n=2, which the default gate would keep out of the ranking. V1
    // has no class and no matches, hence an empty text and tier 0.
    EXPECT_EQ(viento.entries[0].breakdown,
              (std::vector<RankingStat>{{"nOffspring", "4", {}},
                                        {"tcOffspring", "0", {}},
                                        {"offspringMatches", "0", {}},
                                        {"tcRate", "0.0%", {}},
                                        {"activeYears", "2004", {}},
                                        {"meanOffspringPs", "60.0 (n=2)", {}},
                                        {"V1", "", 0}}));
}

TEST_F(RankingTest, NameFilterKeepsGlobalRanksAndHasNoLimit)
{
    // Sixty matches exceed the default limit of 50. Alba and beta come first, so the Cabs hold
    // ranks 3 to 62; filtering does not renumber them.
    const RankingResult cab = build({.metric = RankingMetric::ps, .nameFilter = QStringLiteral("  cAB ")});
    ASSERT_EQ(cab.entries.size(), 60u);
    EXPECT_EQ(cab.entries.front().name, u"Cab 60");
    EXPECT_EQ(cab.entries.front().rank, 3);
    EXPECT_EQ(cab.entries.back().rank, 62);
    EXPECT_EQ(cab.rankedCount, 64) << "counts are those of the whole ranking";

    const RankingResult none = build({.metric = RankingMetric::ps, .nameFilter = QStringLiteral("zz")});
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(none.rankedCount, 64);
    // Eco and the two Gemelos.
    EXPECT_EQ(none.noValueCount, 3);
}

TEST_F(RankingTest, HorseByNameNeedsAUniqueName)
{
    ASSERT_NE(ranking->horseByName(u"Alba"), nullptr);
    // " GEMELO " and "Gemelo" give the same key after trimming and lower-casing, which makes the
    // name ambiguous. An ambiguous name gives null, not the first match.
    EXPECT_EQ(ranking->horseByName(u"  ALBA ")->id, u"h1");
    EXPECT_EQ(ranking->horseByName(u"Gemelo"), nullptr) << "two horses carry it";
    EXPECT_EQ(ranking->horseByName(u""), nullptr);
    EXPECT_EQ(ranking->horseByName(u"Nobody"), nullptr);
}

// Ties are ordered, names filtered and found by their lower-cased forms as
// QString::toLower gives them, for plain ASCII names and others alike ("İ"
// lower-cases to two characters, so "İz" comes after "iz").
TEST(Ranking, NamesFollowFullLowerCasing)
{
    test::HerdFixture herd;
    herd.files[QStringLiteral("breed.json")] = R"([{"prefix":"A","horses":[
        {"id":"h1","name":"Ñu","career":{"ps":7}},
        {"id":"h2","name":"Bravo","career":{"ps":7}},
        {"id":"h3","name":"İz","career":{"ps":7}},
        {"id":"h4","name":"ña","career":{"ps":7}},
        {"id":"h5","name":"alfa","career":{"ps":7}},
        {"id":"h6","name":"iz","career":{"ps":7}},
        {"id":"h7","name":" Ébano ","career":{"ps":9}},
        {"id":"h8","name":"","career":{"ps":1}},
        {"id":"h9","name":"ÑA","career":{"ps":1}}],
      "sires":[{"name":"Ñandú","nOffspring":3,"offspring":[]},{"name":"Zorro","nOffspring":3,"offspring":[]},
               {"name":"nube","nOffspring":3,"offspring":[]}],
      "dams":[]}])";
    const auto repo = herd.loaded();
    const RankingRepository ranking(*repo);
    const auto ranked = [&](const RankingQueryChanges &changes) {
        return rows(ranking.build(RankingQuery().copyWith(changes)));
    };

    // Lower-cased names are compared by code unit, not by the rules of a language, so "ñ" sorts
    // after "z". Six horses share rank 2 and the next rank is 8, where the empty name precedes
    // "ña". Names are trimmed for matching but shown as stored, which explains the spaces around
    // Ébano.
    EXPECT_EQ(ranked({.metric = RankingMetric::ps}),
              (QStringList{"1  Ébano  9 0.09", "2 alfa 7 0.07", "2 Bravo 7 0.07", "2 iz 7 0.07", "2 İz 7 0.07",
                           "2 ña 7 0.07", "2 Ñu 7 0.07", "8  1 0.01", "8 ÑA 1 0.01"}));
    EXPECT_EQ(ranked({.metric = RankingMetric::nOffspring}), (QStringList{"1 nube 3 1", "1 Zorro 3 1", "1 Ñandú 3 1"}));
    EXPECT_EQ(ranked({.metric = RankingMetric::ps, .nameFilter = QStringLiteral("Ñ")}),
              (QStringList{"2 ña 7 0.07", "2 Ñu 7 0.07", "8 ÑA 1 0.01"}));
    // This is "i" followed by a combining dot, the lower-case form of "İ". Plain "iz" does not
    // contain the dot and must not match.
    EXPECT_EQ(ranked({.metric = RankingMetric::ps, .nameFilter = QStringLiteral("i\u0307")}),
              (QStringList{"2 İz 7 0.07"}));
    EXPECT_EQ(ranked({.metric = RankingMetric::ps, .nameFilter = QStringLiteral("ÉBANO ")}),
              (QStringList{"1  Ébano  9 0.09"}));

    const struct
    {
        const char16_t *name;
        const char16_t *id; // null: nobody
    } lookups[] = {
        {u"ébano", u"h7"}, {u"  ÉBANO", u"h7"}, {u"İZ", u"h3"},
        {u"IZ", u"h6"},    {u"Ña", nullptr}, // "ña" and "ÑA" share the key
        {u"Ñu ", u"h1"},   {u" ", nullptr},     {u"Zorro", nullptr}, // a sire is not a horse of the list
    };
    for (const auto &l : lookups) {
        const BreedHorse *found = ranking.horseByName(QStringView(l.name));
        const std::string shown = QString::fromUtf16(l.name).toStdString();
        // An expected null ends this round early, as found must not be dereferenced below.
        if (!l.id) {
            EXPECT_EQ(found, nullptr) << shown;
            continue;
        }
        ASSERT_NE(found, nullptr) << shown;
        EXPECT_EQ(found->id, QStringView(l.id)) << shown;
    }
}

TEST(Ranking, ATopValueOfZeroGivesEmptyBars)
{
    test::HerdFixture herd;
    herd.files[QStringLiteral("breed.json")] = R"([{"prefix":"A","horses":[],"dams":[],"sires":[
      {"name":"S1","nOffspring":6,"offspring":[]},{"name":"S2","nOffspring":9,"offspring":[]}]}])";
    const auto repo = herd.loaded();
    const RankingRepository ranking(*repo);
    const RankingResult r = ranking.build(RankingQuery().copyWith({.metric = RankingMetric::tcRate}));
    // Both sires pass the minimum of 5 but have no success, so the top value is 0. The bars must
    // be 0, not the result of dividing zero by zero. Equal rates share rank 1.
    EXPECT_EQ(rows(r), (QStringList{"1 S1 0.0% 0", "1 S2 0.0% 0"}));
}

TEST(Ranking, NothingToRank)
{
    test::HerdFixture herd;
    const auto repo = herd.repository(); // not loaded
    const RankingRepository ranking(*repo);
    const RankingResult r = ranking.build(RankingQuery());
    EXPECT_TRUE(r.entries.empty());
    EXPECT_EQ(r.totalCandidates, 0);
    // No candidates at all does not count as low coverage, although nothing is ranked.
    EXPECT_FALSE(r.isLowCoverage());
    EXPECT_EQ(ranking.horseByName(u"Pampa Alta"), nullptr);
    repo->preload();
    // The same lookup returned null before preload(). An empty candidate list from that first call
    // must therefore not be kept.
    EXPECT_NE(ranking.horseByName(u"Pampa Alta"), nullptr) << "candidates are taken once the breed data is in";
}

TEST(Ranking, MeasuresAndQueries)
{
    using M = RankingMetric;
    // The vectors fix the order of the measures as well as their selection.
    EXPECT_EQ(RankingRepository::metricsFor(RankingDomain::performance),
              (std::vector<M>{M::ps, M::tcs, M::maxClass, M::matches, M::eliteMatches, M::consistency}));
    EXPECT_EQ(RankingRepository::metricsFor(RankingDomain::progeny).front(), M::nOffspring);
    EXPECT_EQ(RankingRepository::metricsFor(RankingDomain::progeny).size(), 8u);
    EXPECT_EQ(RankingRepository::metricsFor(RankingDomain::awards),
              (std::vector<M>{M::awards, M::bppWins, M::bppNominations}));

    const RankingQuery start;
    EXPECT_EQ(start.metric, M::ps);
    EXPECT_EQ(start.minOffspring, 5);
    EXPECT_EQ(start.progenySex, ProgenySex::sires);
    EXPECT_EQ(start.limit, 50);
    // A field that is set to 0 has to be told apart from one that is not set: the minimum becomes
    // 0, while the metric keeps its default. Designated initialisers must follow the order in
    // which the fields are declared.
    const RankingQuery changed = start.copyWith({.minOffspring = 0, .nameFilter = QStringLiteral("x")});
    EXPECT_EQ(changed.metric, M::ps);
    EXPECT_EQ(changed.minOffspring, 0);
    EXPECT_EQ(changed.nameFilter, u"x");
    EXPECT_EQ(start.nameFilter, u"") << "the original is unchanged";
}

} // namespace
} // namespace sorvane
