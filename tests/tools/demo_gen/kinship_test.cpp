#include "demo_gen/inbreeding.h"
#include "demo_gen/kinship.h"
#include "demo_gen/random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace sorvane::demo {
namespace {

// A small pedigree with the classic relationships, built by name.
struct Family
{
    Pedigree pedigree;
    std::map<std::string, int> index;

    int add(const std::string &name, const std::string &sire = {}, const std::string &dam = {})
    {
        const int i = pedigree.add(sire.empty() ? -1 : index.at(sire), dam.empty() ? -1 : index.at(dam));
        index[name] = i;
        return i;
    }
    int operator[](const std::string &name) const { return index.at(name); }
};

Family classicFamily()
{
    Family f;
    for (const char *founder : {"A", "B", "C", "D", "E", "G"})
        f.add(founder);
    f.add("P", "A", "B"); // P, Q full siblings
    f.add("Q", "A", "B");
    f.add("H", "A", "C"); // half sibling of P through A
    f.add("X", "P", "D"); // X, Y first cousins through the full siblings P and Q
    f.add("Y", "E", "Q");
    f.add("I", "P", "Q"); // offspring of full siblings
    f.add("J", "P", "H"); // offspring of half siblings
    f.add("K", "A", "X"); // grandsire × granddaughter... A is X's grandsire
    return f;
}

TEST(Kinship, ClassicRelationshipsOfAnOutbredPedigree)
{
    const Family f = classicFamily();
    const std::vector<double> inbreeding = inbreedingCoefficients(f.pedigree);
    const KinshipCalculator kinship(f.pedigree, mendelianVariances(f.pedigree, inbreeding));
    const struct
    {
        const char *a;
        const char *b;
        double expected;
    } cases[] = {
        {"A", "A", 0.5}, // a founder with itself
        {"A", "P", 0.25}, // parent and offspring
        {"P", "Q", 0.25}, // full siblings
        {"P", "H", 0.125}, // half siblings
        {"X", "Y", 0.0625}, // first cousins
        {"A", "X", 0.125}, // grandparent and grandchild
        {"A", "B", 0.0}, // two founders
        {"I", "I", 0.625}, // an inbred animal with itself: (1 + F) / 2
    };
    for (const auto &c : cases) {
        const std::vector<double> column = kinship.column(f[c.b]);
        EXPECT_DOUBLE_EQ(column[std::size_t(f[c.a])], c.expected) << c.a << " with " << c.b;
        // The relationship matrix is symmetric.
        EXPECT_DOUBLE_EQ(kinship.column(f[c.a])[std::size_t(f[c.b])], c.expected) << c.b << " with " << c.a;
    }
}

TEST(Kinship, InbreedingOfAFoalIsTheKinshipOfItsParents)
{
    const Family f = classicFamily();
    const std::vector<double> inbreeding = inbreedingCoefficients(f.pedigree);
    EXPECT_DOUBLE_EQ(inbreeding[std::size_t(f["I"])], 0.25); // full-sibling mating
    EXPECT_DOUBLE_EQ(inbreeding[std::size_t(f["J"])], 0.125); // half-sibling mating
    EXPECT_DOUBLE_EQ(inbreeding[std::size_t(f["K"])], 0.125); // grandsire mating
    EXPECT_DOUBLE_EQ(inbreeding[std::size_t(f["X"])], 0.0);
}

// On a closed, heavily inbred random pedigree the two exact methods must
// agree for every animal: Meuwissen–Luo's F against Colleau's kinship of the
// parents, including animals whose parents are themselves inbred.
TEST(Kinship, MeuwissenLuoAgreesWithColleauOnAnInbredPedigree)
{
    Random random(7);
    Pedigree p;
    for (int i = 0; i < 12; ++i)
        p.add(-1, -1);
    for (int i = 12; i < 600; ++i) {
        const int lo = std::max(0, i - 40);
        int s = lo + random.below(i - lo);
        int d = lo + random.below(i - lo);
        if (random.chance(0.05))
            d = -1; // an unknown dam now and then
        p.add(s, d == s ? -1 : d);
    }
    const std::vector<double> f = inbreedingCoefficients(p);
    const KinshipCalculator kinship(p, mendelianVariances(p, f));
    double largest = 0;
    for (int i = 12; i < p.size(); ++i) {
        const int s = p.sire[std::size_t(i)];
        const int d = p.dam[std::size_t(i)];
        const double expected = d < 0 ? 0.0 : kinship.column(s)[std::size_t(d)];
        EXPECT_NEAR(f[std::size_t(i)], expected, 1e-12) << "animal " << i;
        largest = std::max(largest, f[std::size_t(i)]);
    }
    EXPECT_GT(largest, 0.2) << "the pedigree should be inbred enough to test anything";
}

TEST(Kinship, GenerationDepthAndEquivalentGenerations)
{
    const Family f = classicFamily();
    const auto eg = equivalentGenerations(f.pedigree);
    const auto depth = deepestGenerations(f.pedigree);
    EXPECT_DOUBLE_EQ(eg[std::size_t(f["A"])], 0.0);
    EXPECT_DOUBLE_EQ(eg[std::size_t(f["P"])], 1.0); // two known parents
    EXPECT_DOUBLE_EQ(eg[std::size_t(f["X"])], 1.5); // both parents, the sire's two parents
    EXPECT_DOUBLE_EQ(eg[std::size_t(f["K"])], 1.75); // A: 1/2; X: (1 + 1.5) / 2
    EXPECT_EQ(depth[std::size_t(f["K"])], 3);
    EXPECT_EQ(depth[std::size_t(f["A"])], 0);
}

} // namespace
} // namespace sorvane::demo
