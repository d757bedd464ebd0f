// The herd's genetic figures on pedigrees whose values are known by hand, and
// on random pedigrees against brute force: F against the tabular kinship,
// contributions against path enumeration, fe and fa against their definitions.

#include "data/herd_genetics_run.h"
#include "models/ancestor_contributions.h"
#include "models/founder_analysis.h"
#include "models/herd_genetics.h"
#include "models/herd_inbreeding.h"
#include "models/pedigree_graph.h"
#include "models/pedigree_order.h"
#include "support/pedigree_graph_builder.h"

#include <QHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace sorvane {
namespace {

// Founders S1, D1, S2, D2, X1; full siblings A and B, half sibling C, the
// full-sibling mating I, the half-sibling mating HS, a father-daughter mating
// FD, an outbred animal E with two complete generations, and H with an
// unknown dam.
test::GraphBuilder family()
{
    test::GraphBuilder p;
    for (const char *founder : {"S1", "D1", "S2", "D2", "X1"})
        p.add(founder);
    p.add("A", "S1", "D1");
    p.add("B", "S1", "D1");
    p.add("C", "S1", "D2");
    p.add("C2", "S2", "D2");
    p.add("I", "A", "B");
    p.add("HS", "A", "C");
    p.add("FD", "S1", "A");
    p.add("E", "A", "C2");
    p.add("H", "S1");
    p.add("K", "A", "X1");
    p.add("L", "A", "X1"); // full sibling of K
    return p;
}

struct Figures
{
    PedigreeGraph graph;
    PedigreeOrder order;
    HerdInbreeding inbreeding;
    explicit Figures(PedigreeGraph g)
        : graph(std::move(g))
        , order(graph)
        , inbreeding(graph, order)
    {
    }
};

TEST(HerdInbreeding, HandKnownMatings)
{
    const test::GraphBuilder p = family();
    const Figures h(p.build());
    struct Case
    {
        const char *animal;
        double f;
        double eg;
        int maxGen;
        std::optional<double> deltaF;
    } cases[] = {
        {"S1", 0.0, 0.0, 0, std::nullopt}, // a founder: no ΔF
        {"A", 0.0, 1.0, 1, std::nullopt}, // one generation: t = 1, no ΔF
        {"I", 0.25, 2.0, 2, 0.25}, // full-sibling mating, t = 2
        {"HS", 0.125, 2.0, 2, 0.125}, // half-sibling mating
        {"FD", 0.25, 1.5, 2, 1.0 - std::pow(0.75, 2.0)}, // father × daughter, t = 1.5
        {"E", 0.0, 2.0, 2, 0.0},
        {"H", 0.0, 0.5, 1, std::nullopt}, // unknown dam
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.animal);
        ASSERT_TRUE(h.inbreeding.f(p[c.animal]));
        EXPECT_NEAR(*h.inbreeding.f(p[c.animal]), c.f, 1e-15);
        EXPECT_DOUBLE_EQ(*h.inbreeding.equivalentGenerations(p[c.animal]), c.eg);
        EXPECT_EQ(h.inbreeding.maxGeneration(p[c.animal]), c.maxGen);
        const auto d = h.inbreeding.deltaF(p[c.animal]);
        ASSERT_EQ(d.has_value(), c.deltaF.has_value());
        if (d) {
            EXPECT_NEAR(*d, *c.deltaF, 1e-15);
        }
    }
}

TEST(HerdInbreeding, LoopsAreRefusedForTheAnimalsOnAndBehindThem)
{
    // A and B are each other's sire; C descends from the loop; D and E do not.
    PedigreeGraph::Columns c;
    c.append(u"A", std::nullopt, 1, -1);
    c.append(u"B", std::nullopt, 0, -1);
    c.append(u"C", std::nullopt, 0, 4);
    c.append(u"D", std::nullopt, -1, -1);
    c.append(u"E", std::nullopt, 3, 3);
    const Figures h{PedigreeGraph(std::move(c))};
    EXPECT_EQ(h.order.loopedCount(), 3);
    for (const int looped : {0, 1, 2}) {
        EXPECT_FALSE(h.inbreeding.f(looped)) << looped;
        EXPECT_FALSE(h.inbreeding.equivalentGenerations(looped)) << looped;
        EXPECT_FALSE(h.inbreeding.deltaF(looped)) << looped;
        EXPECT_TRUE(ancestorContributions(h.graph, h.order, looped).empty());
        EXPECT_TRUE(ancestorContributions(h.graph, h.order, -1, looped, 3).empty());
    }
    // Selfing of D: F = 1/2.
    EXPECT_NEAR(*h.inbreeding.f(4), 0.5, 1e-15);
    const FounderAnalysis a = analyseFounders(h.graph, h.order, h.inbreeding, {0, 2, 4});
    EXPECT_EQ(a.members, 1);
    EXPECT_NEAR(*a.fe, 1.0, 1e-12);
}

TEST(AncestorContributions, SharesOfHandKnownMatings)
{
    const test::GraphBuilder p = family();
    const Figures h(p.build());
    auto shares = [&](const std::vector<AncestorContribution> &list) {
        std::map<std::string, std::pair<double, int>> result;
        for (const AncestorContribution &a : list)
            result[h.graph.name(a.node).toStdString()] = {a.share, a.generation};
        return result;
    };
    using Shares = std::map<std::string, std::pair<double, int>>;
    EXPECT_EQ(shares(ancestorContributions(h.graph, h.order, p["I"])),
              (Shares{{"A", {0.5, 1}}, {"B", {0.5, 1}}, {"S1", {0.5, 2}}, {"D1", {0.5, 2}}}));
    EXPECT_EQ(shares(ancestorContributions(h.graph, h.order, p["FD"])),
              (Shares{{"S1", {0.75, 1}}, {"A", {0.5, 1}}, {"D1", {0.25, 2}}}));
    // The prospective foal of I × E: the sire I's side is the full-sibling mating.
    EXPECT_EQ(shares(ancestorContributions(h.graph, h.order, -1, p["I"], p["E"])),
              (Shares{{"I", {0.5, 1}},
                      {"E", {0.5, 1}},
                      {"A", {0.5, 2}},
                      {"B", {0.25, 2}},
                      {"C2", {0.25, 2}},
                      {"S1", {0.375, 3}},
                      {"D1", {0.375, 3}},
                      {"S2", {0.125, 3}},
                      {"D2", {0.125, 3}}}));
    EXPECT_TRUE(ancestorContributions(h.graph, h.order, p["S1"]).empty());
    EXPECT_TRUE(ancestorContributions(h.graph, h.order, -1, p["S1"], -1).empty());

    // Largest first, ties by name; a parent stays in the main ancestors only
    // when it also stands further back.
    const auto all = ancestorContributions(h.graph, h.order, p["FD"]);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(h.graph.name(all[0].node), QStringLiteral("S1"));
    const auto main = mainAncestors(all, 10);
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(h.graph.name(main[0].node), QStringLiteral("S1"));
    EXPECT_EQ(h.graph.name(main[1].node), QStringLiteral("D1"));
    const auto foal = mainAncestors(ancestorContributions(h.graph, h.order, -1, p["I"], p["E"]), 3);
    ASSERT_EQ(foal.size(), 3u);
    EXPECT_EQ(h.graph.name(foal[0].node), QStringLiteral("A"));
    EXPECT_EQ(h.graph.name(foal[1].node), QStringLiteral("D1"));
    EXPECT_EQ(h.graph.name(foal[2].node), QStringLiteral("S1"));
}

TEST(FounderAnalysis, HandKnownReferencePopulations)
{
    const test::GraphBuilder p = family();
    const Figures h(p.build());
    struct Case
    {
        const char *what;
        std::vector<int> members;
        double fe;
        double fa;
        int founders;
    } cases[] = {
        {"full siblings", p.nodes({"A", "B"}), 2.0, 2.0, 2},
        {"half siblings", p.nodes({"A", "C"}), 1.0 / 0.375, 1.0 / 0.375, 3},
        // K and L: all of A's genes pass through A, whose parents then add
        // nothing of their own: a bottleneck makes fa smaller than fe.
        {"bottleneck", p.nodes({"K", "L"}), 1.0 / (2 * 0.0625 + 0.25), 2.0, 3},
        {"unknown dam", p.nodes({"H"}), 2.0, 2.0, 1},
        {"founders only", p.nodes({"S1", "D1", "S2", "X1"}), 4.0, 4.0, 4},
        {"duplicates", p.nodes({"A", "A", "B"}), 2.0, 2.0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FounderAnalysis a = analyseFounders(h.graph, h.order, h.inbreeding, c.members);
        ASSERT_TRUE(a.fe && a.fa);
        EXPECT_NEAR(*a.fe, c.fe, 1e-12);
        EXPECT_NEAR(*a.fa, c.fa, 1e-12);
        EXPECT_EQ(a.founders, c.founders);
    }

    const FounderAnalysis bottleneck = analyseFounders(h.graph, h.order, h.inbreeding, p.nodes({"K", "L"}));
    ASSERT_EQ(bottleneck.mainAncestors.size(), 2u);
    EXPECT_EQ(bottleneck.mainAncestors[0].node, p["X1"]); // X1 before A by node number
    EXPECT_EQ(bottleneck.mainAncestors[1].node, p["A"]);
    EXPECT_DOUBLE_EQ(bottleneck.mainAncestors[1].marginal, 0.5);
    EXPECT_EQ(bottleneck.mainAncestors[1].descendants, 2);
    EXPECT_EQ(bottleneck.ancestorsForHalf, 1);

    const FounderAnalysis none = analyseFounders(h.graph, h.order, h.inbreeding, {});
    EXPECT_EQ(none.members, 0);
    EXPECT_FALSE(none.fe);
    EXPECT_FALSE(none.fa);
    EXPECT_FALSE(none.ne);
}

TEST(FounderAnalysis, RealizedEffectiveSizeFromIndividualIncreases)
{
    const test::GraphBuilder p = family();
    const Figures h(p.build());
    // ΔF 0.25 (I) and 0 (E); A and S1 have no ΔF and stay out.
    const FounderAnalysis a = analyseFounders(h.graph, h.order, h.inbreeding, p.nodes({"I", "E", "A", "S1"}));
    EXPECT_EQ(a.withDeltaF, 2);
    EXPECT_NEAR(*a.meanDeltaF, 0.125, 1e-15);
    EXPECT_NEAR(*a.ne, 4.0, 1e-12);
    // sd = 0.25 / √2; SE = 2 · 16 · sd / √2 = 4.
    EXPECT_NEAR(*a.neStandardError, 4.0, 1e-12);

    // One ΔF is no mean to speak of; a mean of zero gives no finite size.
    for (const std::vector<int> &members : {p.nodes({"I", "A"}), p.nodes({"E", "E"}), p.nodes({"S1", "D1"})}) {
        const FounderAnalysis b = analyseFounders(h.graph, h.order, h.inbreeding, members);
        EXPECT_FALSE(b.ne);
        EXPECT_FALSE(b.neStandardError);
    }
}

// ---- Brute force -----------------------------------------------------------

// The full kinship matrix by the tabular method, parents before offspring.
std::vector<std::vector<double>> tabular(const std::vector<int> &sire, const std::vector<int> &dam)
{
    const std::size_t n = sire.size();
    std::vector<std::vector<double>> k(n, std::vector<double>(n, 0));
    for (std::size_t i = 0; i < n; ++i) {
        const int s = sire[i], d = dam[i];
        k[i][i] = 0.5 * (1 + (s >= 0 && d >= 0 ? k[std::size_t(s)][std::size_t(d)] : 0));
        for (std::size_t j = 0; j < i; ++j) {
            double v = 0;
            if (s >= 0)
                v += 0.5 * k[j][std::size_t(s)];
            if (d >= 0)
                v += 0.5 * k[j][std::size_t(d)];
            k[i][j] = k[j][i] = v;
        }
    }
    return k;
}

// A random closed population stored in shuffled node order (parents may come
// after their offspring in the graph); animal a is node nodeOf[a].
struct RandomHerd
{
    std::vector<int> sire, dam; // by animal, parents first
    std::vector<int> nodeOf, animalAt;
    PedigreeGraph graph;

    RandomHerd(unsigned seed, int n, int founders, int window)
    {
        std::mt19937 rng(seed);
        sire.assign(std::size_t(n), -1);
        dam.assign(std::size_t(n), -1);
        for (int i = founders; i < n; ++i) {
            std::uniform_int_distribution<int> recent(std::max(0, i - window), i - 1);
            if (rng() % 6 != 0)
                sire[std::size_t(i)] = recent(rng);
            if (rng() % 6 != 0)
                dam[std::size_t(i)] = recent(rng);
            if (sire[std::size_t(i)] == dam[std::size_t(i)] && rng() % 2)
                dam[std::size_t(i)] = -1;
        }
        nodeOf.resize(std::size_t(n));
        std::iota(nodeOf.begin(), nodeOf.end(), 0);
        std::shuffle(nodeOf.begin(), nodeOf.end(), rng);
        animalAt.resize(std::size_t(n));
        for (int a = 0; a < n; ++a)
            animalAt[std::size_t(nodeOf[std::size_t(a)])] = a;
        PedigreeGraph::Columns c;
        for (int node = 0; node < n; ++node) {
            const int a = animalAt[std::size_t(node)];
            auto mapped = [&](int parent) { return parent < 0 ? -1 : nodeOf[std::size_t(parent)]; };
            c.append(QString::number(a), std::nullopt, mapped(sire[std::size_t(a)]), mapped(dam[std::size_t(a)]));
        }
        graph = PedigreeGraph(std::move(c));
    }
};

TEST(HerdInbreeding, AgreesWithTheTabularKinshipOnRandomPedigrees)
{
    for (const unsigned seed : {1u, 5u, 11u, 2026u}) {
        SCOPED_TRACE(seed);
        const RandomHerd r(seed, 120, 6, 12);
        const auto k = tabular(r.sire, r.dam);
        const PedigreeOrder order(r.graph);
        const HerdInbreeding h(r.graph, order);
        for (int a = 0; a < int(r.sire.size()); ++a) {
            const int s = r.sire[std::size_t(a)], d = r.dam[std::size_t(a)];
            const double expected = s >= 0 && d >= 0 ? k[std::size_t(s)][std::size_t(d)] : 0;
            ASSERT_TRUE(h.f(r.nodeOf[std::size_t(a)]));
            EXPECT_NEAR(*h.f(r.nodeOf[std::size_t(a)]), expected, 1e-12) << a;
        }
    }
}

// Every complete path of genes upward from an animal: the nodes it passes
// (the animal excluded) and where it ends: a recorded founder, or the unknown
// parent of its last animal (graph.n() + that animal's node).
struct GenePath
{
    std::vector<int> through;
    std::vector<int> steps; // 2 · node + 0 for a sire, + 1 for a dam: tells the two paths of a selfing apart
    double probability;
};
void enumeratePaths(const PedigreeGraph &g, int node, GenePath &path, std::vector<GenePath> &out)
{
    const int s = g.sire(node), d = g.dam(node);
    if (s < 0 && d < 0) {
        out.push_back(path);
        return;
    }
    const double probability = path.probability;
    path.probability *= 0.5;
    for (const int slot : {0, 1}) {
        const int parent = slot == 0 ? s : d;
        path.through.push_back(parent < 0 ? g.n() + node : parent);
        path.steps.push_back(2 * node + slot);
        if (parent < 0)
            out.push_back(path);
        else
            enumeratePaths(g, parent, path, out);
        path.through.pop_back();
        path.steps.pop_back();
    }
    path.probability = probability;
}

TEST(AncestorContributions, AgreeWithPathEnumerationOnRandomPedigrees)
{
    for (const unsigned seed : {3u, 8u, 13u}) {
        SCOPED_TRACE(seed);
        const RandomHerd r(seed, 45, 5, 10);
        const PedigreeOrder order(r.graph);
        for (int focal = 0; focal < r.graph.n(); focal += 4) {
            GenePath path{{}, {}, 1.0};
            std::vector<GenePath> paths;
            enumeratePaths(r.graph, focal, path, paths);
            // A node's share: ½^g summed over its distinct paths, which the
            // complete paths through it split among themselves.
            std::map<int, double> expected;
            std::map<std::vector<int>, bool> prefixSeen;
            for (const GenePath &gp : paths) {
                for (std::size_t i = 0; i < gp.through.size(); ++i) {
                    const std::vector<int> prefix(gp.steps.begin(), gp.steps.begin() + std::ptrdiff_t(i) + 1);
                    if (gp.through[i] >= r.graph.n() || prefixSeen[prefix])
                        continue;
                    prefixSeen[prefix] = true;
                    expected[gp.through[i]] += std::ldexp(1.0, -int(i + 1));
                }
            }
            const auto computed = ancestorContributions(r.graph, order, focal);
            ASSERT_EQ(computed.size(), expected.size()) << focal;
            for (const AncestorContribution &a : computed)
                EXPECT_NEAR(a.share, expected[a.node], 1e-12) << focal << " " << a.node;
            EXPECT_TRUE(std::is_sorted(computed.begin(), computed.end(),
                                       [](const auto &a, const auto &b) { return a.share > b.share; }));
        }
    }
}

// fe and fa straight from their definitions: the share of the population's
// genes whose path passes through an ancestor and through no ancestor ranked
// before it, with ancestors ranked greedily, the same ties rule as the
// program (shares equal to 2^-40, then node number, unknown parents after).
struct BruteFigures
{
    double fe = 0, fa = 0;
    std::vector<std::pair<int, double>> ranked;
};
BruteFigures bruteForce(const PedigreeGraph &g, const std::vector<int> &members)
{
    std::vector<GenePath> all;
    for (const int m : members) {
        GenePath path{{}, {}, 1.0 / double(members.size())};
        enumeratePaths(g, m, path, all);
    }
    const std::set<int> memberSet(members.begin(), members.end());
    auto isCandidate = [&](int k) { return k >= g.n() || !memberSet.count(k) || (g.sire(k) < 0 && g.dam(k) < 0); };
    BruteFigures out;
    std::map<int, double> founderShare;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int m = members[i];
        if (g.sire(m) < 0 && g.dam(m) < 0)
            founderShare[m] += 1.0 / double(members.size());
    }
    for (const GenePath &gp : all) {
        if (!gp.through.empty())
            founderShare[gp.through.back()] += gp.probability;
    }
    double squares = 0;
    for (const auto &[founder, share] : founderShare)
        squares += share * share;
    out.fe = 1.0 / squares;

    // A member without parents is a path of its own, through itself.
    std::vector<GenePath> lines = all;
    for (const int m : members) {
        if (g.sire(m) < 0 && g.dam(m) < 0)
            lines.push_back({{m}, {}, 1.0 / double(members.size())});
    }
    std::set<int> ranked;
    double rankedSquares = 0;
    for (;;) {
        std::map<int, double> marginal;
        for (const GenePath &gp : lines) {
            if (std::any_of(gp.through.begin(), gp.through.end(), [&](int k) { return ranked.count(k) > 0; }))
                continue;
            std::set<int> onPath(gp.through.begin(), gp.through.end());
            for (const int k : onPath) {
                if (isCandidate(k))
                    marginal[k] += gp.probability;
            }
        }
        int best = -1;
        long long bestKey = 0;
        for (const auto &[k, share] : marginal) {
            const long long key = std::llround(std::ldexp(share, 40));
            if (key > bestKey) { // map order: lower node (recorded before unknown) wins ties
                best = k;
                bestKey = key;
            }
        }
        if (best < 0)
            break;
        ranked.insert(best);
        out.ranked.emplace_back(best, marginal[best]);
        rankedSquares += marginal[best] * marginal[best];
    }
    out.fa = 1.0 / rankedSquares;
    return out;
}

TEST(FounderAnalysis, AgreesWithTheDefinitionsOnRandomPedigrees)
{
    for (const unsigned seed : {2u, 4u, 9u, 31u, 77u}) {
        SCOPED_TRACE(seed);
        const RandomHerd r(seed, 36, 6, 9);
        const PedigreeOrder order(r.graph);
        const HerdInbreeding h(r.graph, order);
        // The youngest animals, some of them parents of others.
        std::vector<int> members;
        for (int a = 24; a < 36; a += (a % 3 == 0 ? 1 : 2))
            members.push_back(r.nodeOf[std::size_t(a)]);
        const BruteFigures expected = bruteForce(r.graph, members);
        const FounderAnalysis a = analyseFounders(r.graph, order, h, members, 100);
        ASSERT_TRUE(a.fe && a.fa);
        EXPECT_NEAR(*a.fe, expected.fe, 1e-9 * expected.fe);
        EXPECT_NEAR(*a.fa, expected.fa, 1e-6 * expected.fa);
        std::vector<std::pair<int, double>> known;
        for (const auto &[node, share] : expected.ranked) {
            if (node < r.graph.n())
                known.emplace_back(node, share);
        }
        ASSERT_LE(a.mainAncestors.size(), known.size());
        for (std::size_t i = 0; i < a.mainAncestors.size(); ++i) {
            EXPECT_EQ(a.mainAncestors[i].node, known[i].first) << i;
            EXPECT_NEAR(a.mainAncestors[i].marginal, known[i].second, 1e-12) << i;
        }
    }
}

TEST(HerdGenetics, TrendAndRecentPopulationFromTheRoster)
{
    PedigreeGraph::Columns c;
    c.append(u"S", 2000, -1, -1);
    c.append(u"D", 2001, -1, -1);
    c.append(u"A", 2010, 0, 1);
    c.append(u"B", 2010, 0, 1);
    c.append(u"I", 2015, 2, 3);
    c.append(u"J", 2015, 2, 3);
    c.append(u"O", std::nullopt, 0, 1);
    for (int node : {0, 2, 3, 4, 5, 6, 5})
        c.roster.push_back({node,
                            {},
                            c.born[std::size_t(node)] == PedigreeGraph::kUnknownYear
                                ? std::nullopt
                                : std::optional<int>(c.born[std::size_t(node)]),
                            {},
                            {},
                            {},
                            {}});
    const PedigreeGraph g(std::move(c));
    const HerdGenetics herd(g, {QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("nobody")});

    ASSERT_EQ(herd.trend().size(), 3u);
    EXPECT_EQ(herd.trend()[0].year, 2000);
    EXPECT_EQ(herd.trend()[1].year, 2010);
    EXPECT_EQ(herd.trend()[1].animals, 2);
    EXPECT_DOUBLE_EQ(herd.trend()[1].meanF, 0.0);
    EXPECT_DOUBLE_EQ(herd.trend()[1].meanEquivalentGenerations, 1.0);
    EXPECT_EQ(herd.trend()[2].animals, 2); // J's second roster row counts once
    EXPECT_DOUBLE_EQ(herd.trend()[2].meanF, 0.25);
    EXPECT_DOUBLE_EQ(herd.trend()[2].meanEquivalentGenerations, 2.0);

    // Born 2006 to 2015: A, B, I, J.
    EXPECT_EQ(herd.recentFrom(), 2006);
    EXPECT_EQ(herd.recentTo(), 2015);
    EXPECT_EQ(herd.analysis(ReferencePopulation::recentBreederAnimals).members, 4);
    EXPECT_EQ(herd.analysis(ReferencePopulation::genotypedHerd).members, 2);
    EXPECT_NEAR(*herd.analysis(ReferencePopulation::genotypedHerd).fe, 2.0, 1e-12);
}

} // namespace
} // namespace sorvane

namespace sorvane {
namespace {

TEST(HerdGeneticsRun, ComputesOnceOnTheWorkerAndAnnouncesIt)
{
    const test::GraphBuilder p = family();
    const PedigreeGraph g = p.build();
    HerdGeneticsRun run(g, {QStringLiteral("I")});
    int announced = 0;
    QObject::connect(&run, &HerdGeneticsRun::ready, [&announced] { ++announced; });
    EXPECT_FALSE(run.isStarted());
    EXPECT_EQ(run.result(), nullptr);
    run.start();
    run.start();
    const HerdGenetics &figures = run.waitForResult();
    EXPECT_TRUE(run.isFinished());
    EXPECT_EQ(run.result(), &figures);
    EXPECT_NEAR(*figures.inbreeding().f(p["I"]), 0.25, 1e-15);
    run.waitForResult();
    EXPECT_EQ(announced, 1);
}

} // namespace
} // namespace sorvane
