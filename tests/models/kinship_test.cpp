#include "models/kinship.h"
#include "models/pedigree_graph.h"
#include "support/pedigree_graph_builder.h"

#include <QHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace sorvane {
namespace {

// Founders S1, D1, S2, D2, X1 … X4; a family with full and half siblings, a
// full-sibling mating, cousins and half siblings through an inbred sire.
test::GraphBuilder family()
{
    test::GraphBuilder p;
    for (const char *founder : {"S1", "D1", "S2", "D2", "X1", "X2", "X3", "X4"})
        p.add(QString::fromLatin1(founder));
    p.add(QStringLiteral("A"), QStringLiteral("S1"), QStringLiteral("D1"));
    p.add(QStringLiteral("B"), QStringLiteral("S1"), QStringLiteral("D1")); // full sibling of A
    p.add(QStringLiteral("C"), QStringLiteral("S1"), QStringLiteral("D2")); // half sibling of A
    p.add(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("X1"));
    p.add(QStringLiteral("Q"), QStringLiteral("X2"), QStringLiteral("B")); // first cousin of P
    p.add(QStringLiteral("I"), QStringLiteral("A"), QStringLiteral("B")); // F = 1/4
    p.add(QStringLiteral("J"), QStringLiteral("I"), QStringLiteral("X3"));
    p.add(QStringLiteral("K"), QStringLiteral("I"), QStringLiteral("X4")); // half sibling of J via inbred I
    p.add(QStringLiteral("L"), QStringLiteral("J"), QStringLiteral("K"));
    p.add(QStringLiteral("H"), QStringLiteral("S1")); // dam unknown
    return p;
}

TEST(Kinship, TextbookRelationships)
{
    const test::GraphBuilder p = family();
    const PedigreeGraph g = p.build();
    KinshipCalculator calc(g);
    struct Case
    {
        const char *a;
        const char *b;
        double kinship;
    } cases[] = {
        {"A", "B", 0.25}, // full siblings
        {"A", "C", 0.125}, // half siblings
        {"S1", "A", 0.25}, // parent and offspring
        {"A", "S1", 0.25},   {"P", "Q", 0.0625}, // first cousins
        {"A", "A", 0.5}, // an outbred animal with itself
        {"I", "I", 0.625}, // (1 + 1/4) / 2
        {"J", "K", 0.15625}, // half siblings through a sire with F = 1/4: (1 + 1/4) / 8
        {"S1", "D1", 0.0}, // unrelated founders
        {"H", "A", 0.125}, // half siblings, one with an unknown dam
        {"S1", "L", 0.125}, // an ancestor four steps up by four paths: 4 × (1/2)^4 × 1/2
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        const PedigreeCoefficient r = calc.kinship(p[QString::fromLatin1(c.a)], p[QString::fromLatin1(c.b)]);
        ASSERT_TRUE(r.value);
        EXPECT_NEAR(*r.value, c.kinship, 1e-12);
        EXPECT_FALSE(r.pedigreeLoop);
    }
}

TEST(Kinship, InbreedingIsTheKinshipOfTheParents)
{
    const test::GraphBuilder p = family();
    const PedigreeGraph g = p.build();
    KinshipCalculator calc(g);
    struct Case
    {
        const char *animal;
        double f;
        int depth;
    } cases[] = {
        {"S1", 0.0, 0}, {"A", 0.0, 1}, {"I", 0.25, 2}, {"J", 0.0, 3}, {"L", 0.15625, 4}, {"H", 0.0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.animal);
        const PedigreeCoefficient r = calc.inbreeding(p[QString::fromLatin1(c.animal)]);
        ASSERT_TRUE(r.value);
        EXPECT_NEAR(*r.value, c.f, 1e-12);
        EXPECT_EQ(r.basis.depth, c.depth);
    }
    // The same value whether the parents' kinship or the animal is asked first.
    KinshipCalculator fresh(g);
    EXPECT_NEAR(*fresh.kinship(p[QStringLiteral("J")], p[QStringLiteral("K")]).value,
                *fresh.inbreeding(p[QStringLiteral("L")]).value, 1e-15);
}

TEST(Kinship, BasisDescribesTheFoalOfThePair)
{
    const test::GraphBuilder p = family();
    const PedigreeGraph g = p.build();
    KinshipCalculator calc(g);

    const PedigreeCoefficient founders = calc.kinship(p[QStringLiteral("S1")], p[QStringLiteral("D1")]);
    EXPECT_EQ(founders.basis.depth, 1);
    EXPECT_EQ(founders.basis.completenessByGen, (std::array<double, 4>{1, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(founders.basis.equivalentGenerations, 1.0);

    // J: sire I (full pedigree two deep), dam X3 a founder.
    const PedigreeCoefficient j = calc.inbreeding(p[QStringLiteral("J")]);
    EXPECT_EQ(j.basis.completenessByGen, (std::array<double, 4>{1, 0.5, 0.5, 0}));
    // 2 parents × 1/2 + I's parents 2 × 1/4 + their parents 4 × 1/8.
    EXPECT_DOUBLE_EQ(j.basis.equivalentGenerations, 2.0);

    const PedigreeCoefficient foal = calc.kinship(p[QStringLiteral("J")], p[QStringLiteral("K")]);
    EXPECT_EQ(foal.basis.depth, 4);
    EXPECT_EQ(foal.basis.completenessByGen, (std::array<double, 4>{1, 1, 0.5, 0.5}));
    EXPECT_DOUBLE_EQ(foal.basis.equivalentGenerations, 3.0);
}

TEST(Kinship, LoopsAndNodesOutsideTheGraphGiveNoValue)
{
    // A and B are each other's sire; C descends from the loop; D and E do not.
    PedigreeGraph::Columns c;
    c.append(u"A", std::nullopt, 1, -1);
    c.append(u"B", std::nullopt, 0, -1);
    c.append(u"C", std::nullopt, 0, 4);
    c.append(u"D", std::nullopt, -1, -1);
    c.append(u"E", std::nullopt, 3, -1);
    const PedigreeGraph g(std::move(c));
    KinshipCalculator calc(g);

    for (const auto &[a, b] : {std::pair(0, 1), std::pair(2, 3), std::pair(2, 2)}) {
        const PedigreeCoefficient r = calc.kinship(a, b);
        EXPECT_FALSE(r.value);
        EXPECT_TRUE(r.pedigreeLoop);
    }
    EXPECT_TRUE(calc.inbreeding(2).pedigreeLoop);
    // Animals clear of the loop still get their values.
    EXPECT_NEAR(*calc.kinship(3, 4).value, 0.25, 1e-15);
    EXPECT_NEAR(*calc.inbreeding(4).value, 0.0, 1e-15);

    for (const auto &[a, b] : {std::pair(-1, 3), std::pair(3, 5), std::pair(99, 99)}) {
        const PedigreeCoefficient r = calc.kinship(a, b);
        EXPECT_FALSE(r.value);
        EXPECT_FALSE(r.pedigreeLoop);
    }
    EXPECT_FALSE(calc.inbreeding(-1).value);
}

// The full kinship matrix by the classic tabular method, for a pedigree whose
// parents precede their offspring.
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

TEST(Kinship, AgreesWithTheTabularMethodOnRandomInbredPedigrees)
{
    for (const unsigned seed : {1u, 2u, 3u, 17u, 2024u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const int n = 70;
        std::vector<int> sire(n, -1), dam(n, -1);
        // A small closed population: after eight founders, parents are drawn
        // from the last few animals, so there are many loops of relationship.
        for (int i = 8; i < n; ++i) {
            std::uniform_int_distribution<int> recent(std::max(0, i - 16), i - 1);
            if (rng() % 7 != 0)
                sire[std::size_t(i)] = recent(rng);
            if (rng() % 7 != 0)
                dam[std::size_t(i)] = recent(rng);
        }
        const auto expected = tabular(sire, dam);

        // Store the animals in a shuffled order, so that parents may come
        // after their offspring in the graph.
        std::vector<int> nodeOf(n);
        std::iota(nodeOf.begin(), nodeOf.end(), 0);
        std::shuffle(nodeOf.begin(), nodeOf.end(), rng);
        std::vector<int> animalAt(n);
        for (int a = 0; a < n; ++a)
            animalAt[std::size_t(nodeOf[std::size_t(a)])] = a;
        PedigreeGraph::Columns c;
        for (int node = 0; node < n; ++node) {
            const int a = animalAt[std::size_t(node)];
            const auto mapped = [&](int parent) { return parent < 0 ? -1 : nodeOf[std::size_t(parent)]; };
            c.append(QString::number(a), std::nullopt, mapped(sire[std::size_t(a)]), mapped(dam[std::size_t(a)]));
        }
        const PedigreeGraph g(std::move(c));

        KinshipCalculator calc(g);
        for (int a = 0; a < n; a += 3) {
            for (int b = 0; b < n; ++b) {
                const auto r = calc.kinship(nodeOf[std::size_t(a)], nodeOf[std::size_t(b)]);
                ASSERT_TRUE(r.value);
                EXPECT_NEAR(*r.value, expected[std::size_t(a)][std::size_t(b)], 1e-12) << a << " x " << b;
            }
        }
        KinshipCalculator fresh(g);
        for (int a = n - 1; a >= 0; --a) {
            const int s = sire[std::size_t(a)], d = dam[std::size_t(a)];
            const double f = s >= 0 && d >= 0 ? expected[std::size_t(s)][std::size_t(d)] : 0;
            EXPECT_NEAR(*fresh.inbreeding(nodeOf[std::size_t(a)]).value, f, 1e-12) << a;
        }
    }
}

} // namespace
} // namespace sorvane
