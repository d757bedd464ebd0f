/*
 * Checks which pairs count as close relatives, and what a cross looks like after being written as
 * JSON and read back. One test puts a pedigree of named animals straight through
 * closeRelationship. The others fill a CrossInputs by hand, send it through writeCross and then
 * readCrosses, and judge the CrossResult, so they also fail when writer and reader disagree about
 * a field. Only the full-sibling test joins both halves, by storing the relationship found in the
 * pedigree in the inputs of the cross.
 */
#include "demo_gen/cross_builder.h"
#include "demo_gen/json_writer.h"
#include "demo_gen/relationship.h"

#include "data/data_file_readers.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace sorvane::demo {
namespace {

struct Family
{
    Pedigree pedigree;
    std::map<std::string, int> index;

    // An empty parent name becomes -1, the index for an unknown parent. Parents must be added
    // before their foals, because index.at throws on a name it does not hold.
    void add(const std::string &name, const std::string &sire = {}, const std::string &dam = {})
    {
        index[name] = pedigree.add(sire.empty() ? -1 : index.at(sire), dam.empty() ? -1 : index.at(dam));
    }
    // Uses at, so a misspelt name throws instead of quietly standing for animal 0.
    int operator[](const std::string &name) const { return index.at(name); }
};

Family relatives()
{
    Family f;
    for (const char *founder : {"A", "B", "C", "D", "E", "G", "W"})
        f.add(founder);
    f.add("Colt", "A", "B");
    f.add("Filly", "A", "B"); // full sister of Colt
    f.add("HalfFilly", "A", "C"); // half sister of Colt through the sire
    f.add("Daughter", "Colt", "D");
    f.add("Granddaughter", "E", "Daughter");
    f.add("Nephew", "E", "Filly"); // Colt is his uncle
    f.add("CousinA", "Colt", "G");
    f.add("CousinB", "W", "Filly");
    f.add("Stranger", "D", "E");
    return f;
}

TEST(Relationship, CodesAndNotationsOfClosePairs)
{
    const Family f = relatives();
    const struct
    {
        const char *stallion;
        // The pedigree is given parents only and no sex, so Nephew can take the mare's place here.
        const char *mare;
        const char *code; // nullptr: none
        // Generations from the stallion, then from the mare, to the shared ancestor. A is one step
        // above Colt and two above Nephew, hence 1x2; Colt is himself the ancestor of Daughter,
        // hence 0x1.
        const char *notation;
        bool capped;
    } cases[] = {
        {"Colt", "Filly", "full_sibs", "1x1", true},
        {"Colt", "HalfFilly", "half_sibs", "1x1", true},
        {"Colt", "Daughter", "sire_father_of_dam", "0x1", true},
        {"Colt", "Granddaughter", "sire_grandsire_of_dam", "0x2", true},
        {"Colt", "Nephew", "full_avuncular", "1x2", true},
        {"CousinA", "CousinB", "first_cousins", "2x2", false},
        {"Colt", "Stranger", nullptr, "", false},
    };
    for (const auto &c : cases) {
        const auto r = closeRelationship(f.pedigree, f[c.stallion], f[c.mare]);
        if (!c.code) {
            EXPECT_FALSE(r.has_value()) << c.stallion << " × " << c.mare;
            continue;
        }
        // Must stop the test, because the checks below dereference r.
        ASSERT_TRUE(r.has_value()) << c.stallion << " × " << c.mare;
        EXPECT_EQ(r->code, QString::fromLatin1(c.code)) << c.stallion << " × " << c.mare;
        EXPECT_EQ(r->notation, QString::fromLatin1(c.notation)) << c.stallion << " × " << c.mare;
        EXPECT_EQ(r->capped, c.capped) << c.stallion << " × " << c.mare;
    }
}

// Writes crosses the way the generator does and reads them back with the
// program's own reader.
std::vector<CrossResult> roundTrip(const std::vector<CrossInputs> &crosses,
                                   std::vector<CrossOutcome> *outcomes = nullptr)
{
    JsonWriter json;
    json.beginArray();
    for (const CrossInputs &in : crosses) {
        // The outcome is what writeCross returns directly, so a test can compare it with the value
        // that went through the JSON text.
        const CrossOutcome o = writeCross(json, in);
        if (outcomes)
            outcomes->push_back(o);
    }
    json.endArray();
    const std::string text = json.take();
    return readCrosses(QByteArray::fromStdString(text));
}

// Both parents get the same froh of 0.10, so the sign of the inbreeding change depends on
// expectedFoalFroh alone. The mstn argument is a count of allele copies, 0 to 2.
CrossParent chipParent(const char *name, int mstn)
{
    CrossParent p;
    p.name = QString::fromUtf8(name);
    p.chip = true;
    p.loci[Mstn] = mstn;
    p.froh = 0.10;
    return p;
}

TEST(CrossBuilder, FullSiblingsAreCappedAndKeepTheirUncappedScore)
{
    const Family f = relatives();
    CrossInputs in;
    in.stallion = chipParent("Ñires Colt", 1);
    in.mare = chipParent("Ñires Filly", 1);
    in.pedigreeKinship = 0.25;
    in.relatedness = 0.26;
    in.genomicRelatedness = true;
    in.expectedFoalFroh = 0.10; // no change of inbreeding: the uncapped score stays high
    in.relationship = closeRelationship(f.pedigree, f["Colt"], f["Filly"]);

    std::vector<CrossOutcome> outcomes;
    const std::vector<CrossResult> read = roundTrip({in}, &outcomes);
    ASSERT_EQ(read.size(), 1u);
    const CrossResult &cross = read.front();
    ASSERT_TRUE(cross.relationship.has_value());
    EXPECT_EQ(cross.relationship->code, QStringLiteral("full_sibs"));
    EXPECT_EQ(cross.relationship->pedigreeNotation, QStringLiteral("1x1"));
    EXPECT_EQ(cross.relationship->gate, QStringLiteral("cap"));
    EXPECT_EQ(cross.score, 30);
    ASSERT_TRUE(cross.relationship->uncappedScore.has_value());
    EXPECT_GT(*cross.relationship->uncappedScore, 30);
    // A tolerance of 0.05 lets a score rounded to one decimal in the JSON still match.
    EXPECT_NEAR(*cross.relationship->uncappedScore, outcomes.front().uncappedScore, 0.05);
    EXPECT_EQ(cross.stallion, QStringLiteral("Ñires Colt"));
    ASSERT_TRUE(cross.expectedPedigreeF.has_value());
    EXPECT_DOUBLE_EQ(*cross.expectedPedigreeF, 0.25);
}

TEST(CrossBuilder, UnrelatedPairIsNeitherCappedNorFlagged)
{
    CrossInputs in;
    in.stallion = chipParent("Sol", 2);
    in.mare = chipParent("Luna", 0);
    in.expectedFoalFroh = 0.08; // below the parents' 0.10: the mating opens the line
    // Copies the cross, because the vector returned by roundTrip is gone after this statement.
    const CrossResult cross = roundTrip({in}).front();
    EXPECT_FALSE(cross.relationship.has_value());
    EXPECT_GT(cross.score, 30);
    ASSERT_TRUE(cross.inbreedingDelta.has_value());
    // The change is in percentage points: (0.08 - 0.10) × 100 = -2.0. The reason code below
    // carries it as text without the sign.
    EXPECT_NEAR(*cross.inbreedingDelta, -2.0, 1e-9);
    // Two copies against none leave each foal with exactly one. A missing key reads as -1 and
    // fails.
    EXPECT_DOUBLE_EQ(cross.mstn.value(QStringLiteral("intermedio")).value_or(-1), 1.0);
    ASSERT_FALSE(cross.reasonCodes.empty());
    EXPECT_EQ(cross.reasonCodes.front().code, QStringLiteral("deltaReduces"));
    EXPECT_EQ(cross.reasonCodes.front().v, QStringLiteral("2.0"));
}

TEST(CrossBuilder, PcrOnlyParentGivesOnlyTheMstnOutlook)
{
    CrossInputs in;
    in.stallion = chipParent("Sol", 1);
    in.mare.name = QStringLiteral("Luna");
    in.mare.loci[Mstn] = 2; // typed by PCR only: nothing else is known of her
    const CrossResult cross = roundTrip({in}).front();
    EXPECT_FALSE(cross.inbreedingDelta.has_value());
    EXPECT_FALSE(cross.expectedMean.has_value());
    EXPECT_TRUE(cross.coat.isEmpty());
    // The mare always passes a copy and the stallion, with one of two, passes it half the time:
    // 1.0 × 0.5 = 0.5.
    EXPECT_DOUBLE_EQ(cross.mstn.value(QStringLiteral("sprinter")).value_or(-1), 0.5);
}

} // namespace
} // namespace sorvane::demo
