/*
 * Spoils one optional data file at a time and checks that the repository logs the reason, puts an
 * empty value in its place and still loads the rest. Tables of Spoil cases, partly shared through
 * unreadable(), run through loadedWith(), which prepares the fixture, damages the file and calls
 * preload(). Each case gets a new fixture, so no state passes from one to the next. Further tests
 * cover the flag for the structure screen, crosses looked up by name and reading once: a file must
 * be changed before its first read, because the result of that read is kept.
 */
#include "data/asset_cipher.h"
#include "data/horse_repository.h"
#include "support/gtest_qt_printers.h"
#include "support/herd_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Keeps the order of the input, so comparisons with a list of names check the order as well. The
// pointers are dereferenced unchecked and must not be null.
QStringList namesOf(const std::vector<const BreedHorse *> &horses)
{
    QStringList names;
    for (const BreedHorse *h : horses)
        names << h->name;
    return names;
}

// How a file of the fixture is spoiled: replaced by a content, or removed.
struct Spoil
{
    const char *what;
    // Emptiness is tested first, so for a removed file the value of sealed has no effect.
    QByteArray content; // empty: remove the file
    bool sealed = true; // false: write the bytes as they are
    QString message; // the logged error; a trailing "…" compares the start only
};

// The ellipsis is a single QChar, so chopped(1) removes exactly that mark. "x.json: malformed
// JSON…" therefore accepts any text starting with "x.json: malformed JSON", which leaves the
// parser's own wording open.
bool matches(const QString &actual, const QString &expected)
{
    return expected.endsWith(u'…') ? actual.startsWith(expected.chopped(1)) : actual == expected;
}

// Sealed content is handed to the fixture before repository() is called. Removal and raw bytes
// work on herd.assets afterwards, but still before preload(), which is when the spoiled file is
// read. Damage done after preload() would come too late, since a loaded result is kept.
std::unique_ptr<HorseRepository> loadedWith(test::HerdFixture &herd, const QString &file, const Spoil &spoil)
{
    if (!spoil.content.isEmpty() && spoil.sealed)
        herd.files[file] = spoil.content;
    auto repo = herd.repository();
    if (spoil.content.isEmpty())
        herd.assets.remove(file);
    else if (!spoil.sealed)
        herd.assets.writeRaw(file, spoil.content);
    repo->preload();
    return repo;
}

// Problems every optional file shares: the file is missing, cannot be
// deciphered, or is not JSON.
std::vector<Spoil> unreadable(const QString &file)
{
    // The wrong-key bytes are already sealed with a key of their own, so they are written raw;
    // going through herd.files would seal them a second time. In the UTF-8 case the bytes { " a "
    // : " take offsets 0 to 5, which puts \xff at offset 6. The hex escape ends at the following
    // backslash. The messages for padding and UTF-8 carry no file name, unlike the other two.
    return {
        {"missing",
         {},
         true,
         QStringLiteral("asset \"data/Sorvane/assets/") + file + QStringLiteral("\" is not in the bundle…")},
        {"wrong key", sealAssetBytes("{}", test::keyOfLength(32), QByteArray(16, '\0')), false,
         QStringLiteral("invalid or corrupted padding after deciphering (wrong key or damaged file)")},
        {"not UTF-8", "{\"a\":\"\xff\"}", true,
         QStringLiteral("the text is not valid UTF-8 (first bad byte at offset 6)")},
        {"not JSON", "{\"format\":", true, file + QStringLiteral(": malformed JSON…")},
    };
}

TEST(OptionalDataLoading, PreloadLoadsAllEightFilesAndLogsTheTwoLargeOnes)
{
    // Created before the repository, so that lines logged while loading are captured.
    test::LogCapture log;
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    EXPECT_TRUE(repo->hasPedigreeGraph());
    EXPECT_EQ(repo->pedigreeGraph().n(), 5);
    EXPECT_EQ(repo->pedigreeGraph().backboneBuild(), u"bb-2024");
    EXPECT_TRUE(repo->hasPedigreeCrosses());
    // 0.0625 is 1/16 and has an exact binary form, so comparing doubles for equality is sound
    // here.
    EXPECT_EQ(repo->pedigreeTable().fById("m1", "s1"), 0.0625);
    EXPECT_EQ(repo->structure().points.size(), 2u);
    EXPECT_FALSE(repo->hasStructure()) << "the configuration does not enable the screen";
    // contains() on a string list compares whole entries, so both lines must match in full, counts
    // included.
    EXPECT_TRUE(log.lines().contains(QStringLiteral("[pedigree_graph] 5 nodes, 2 roster")));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("[pedigree_crosses] loaded 1 pairs (2 mares x 2 stallions)")));
}

TEST(OptionalDataLoading, EveryPedigreeGraphFaultLeavesTheEmptyGraph)
{
    std::vector<Spoil> cases = unreadable(QStringLiteral("pedigree_graph.json"));
    // Array lengths are checked against n: one id for n = 2 gives "1 != 2", and an absent sex
    // counts as length 0. In the own-dam case the parent index 0 points at node 0 itself. The
    // roster case has one idx entry but no f entry. Each document is otherwise complete up to the
    // fault it is meant to show, so that an earlier check does not answer first.
    const std::vector<Spoil> formatFaults = {
        {"other format", R"({"format":"pedigree_graph/0","n":1})", true,
         "pedigree_graph.json: format pedigree_graph/0"},
        {"short array", R"({"format":"pedigree_graph/1","n":2,"id":[1]})", true, "pedigree_graph.json: id has 1 != 2"},
        {"short sex",
         R"({"format":"pedigree_graph/1","n":1,"id":[1],"name":["A"],"born":[1],"sire":[null],"dam":[null],"flags":[0]})",
         true, "pedigree_graph.json: sex has 0 != 1"},
        {"own dam",
         R"({"format":"pedigree_graph/1","n":1,"id":[1],"name":["A"],"born":[1],"sire":[null],"dam":[0],"flags":[0],"sex":"F"})",
         true, "pedigree_graph.json: bad parent index at 0"},
        {"roster",
         R"({"format":"pedigree_graph/1","n":1,"id":[1],"name":["A"],"born":[1],"sire":[null],"dam":[null],"flags":[0],"sex":"F","roster":{"idx":[0],"f":[]}})",
         true, "pedigree_graph.json: roster arrays differ"},
        {"an array at the top", "[]", true, "pedigree_graph.json: expected an object, got an array"},
    };
    cases.insert(cases.end(), formatFaults.begin(), formatFaults.end());
    for (const Spoil &c : cases) {
        test::LogCapture log;
        test::HerdFixture herd;
        const auto repo = loadedWith(herd, QStringLiteral("pedigree_graph.json"), c);
        EXPECT_FALSE(repo->hasPedigreeGraph()) << c.what;
        EXPECT_EQ(repo->pedigreeGraph().n(), 0) << c.what;
        // The six horses come from the breed data, which must load even though the graph did not.
        EXPECT_EQ(repo->horses().size(), 6u) << c.what << ": start-up goes on";
        EXPECT_TRUE(repo->hasPedigreeCrosses()) << c.what;
        const QString line = log.lineStartingWith(QStringLiteral("[pedigree_graph] "));
        EXPECT_TRUE(matches(line, QStringLiteral("[pedigree_graph] not available: ") + c.message))
            << c.what << ": " << line.toStdString();
    }
}

TEST(OptionalDataLoading, EveryPedigreeCrossesFaultLeavesTheEmptyTable)
{
    std::vector<Spoil> cases = unreadable(QStringLiteral("pedigree_crosses.json"));
    // Two mares and one stallion, so a valid f matrix has two rows of one cell. The cases break
    // this in turn: one row in total, then a second row with two cells. The pair [0,1] names
    // stallion index 1, while the single stallion has index 0.
    const QByteArray parties = R"("mares":[{"id":"m"},{"id":"n"}],"stallions":[{"id":"s"}])";
    const std::vector<Spoil> formatFaults = {
        {"neither list nor map", "12", true, "pedigree_crosses.json: neither list nor map"},
        {"unknown format", R"({"format":"x"})", true, "pedigree_crosses.json: unknown format \"x\""},
        {"rows", R"({"format":"pedigree_crosses/v2",)" + parties + R"(,"f":[[0.1]]})", true,
         "pedigree_crosses v2: 1 F rows for 2 mares"},
        {"cells", R"({"format":"pedigree_crosses/v2",)" + parties + R"(,"f":[[0.1],[0.1,0.2]]})", true,
         "pedigree_crosses v2: row 1 has 2 cols, want 1"},
        {"a cell of the wrong kind", R"({"format":"pedigree_crosses/v2",)" + parties + R"(,"f":[[true],[0]]})", true,
         "pedigree_crosses.json.f[0][0]: expected a number or null, got true"},
        {"a pair outside the lists", R"({"format":"pedigree_crosses/v2",)" + parties + R"(,"pairs":[[0,1,0.1]]})", true,
         "pedigree_crosses.json.pairs[0]: pair [0, 1] lies outside the 2 mares and 1 stallions"},
    };
    cases.insert(cases.end(), formatFaults.begin(), formatFaults.end());
    for (const Spoil &c : cases) {
        test::LogCapture log;
        test::HerdFixture herd;
        const auto repo = loadedWith(herd, QStringLiteral("pedigree_crosses.json"), c);
        EXPECT_FALSE(repo->hasPedigreeCrosses()) << c.what;
        EXPECT_EQ(repo->pedigreeTable().mareCount(), 0) << c.what;
        EXPECT_TRUE(repo->hasPedigreeGraph()) << c.what << ": start-up goes on";
        // A failure of this file is logged as one entry of several lines, the message first and a
        // trace after it. Splitting lets the message be compared alone. If nothing was logged, the
        // split gives one empty text and the size check below fails too.
        const QStringList lines = log.lineStartingWith(QStringLiteral("[pedigree_crosses] ")).split(u'\n');
        EXPECT_TRUE(matches(lines.value(0), QStringLiteral("[pedigree_crosses] load FAILED: ") + c.message))
            << c.what << ": " << lines.value(0).toStdString();
        EXPECT_GE(lines.size(), 2) << c.what << ": the trace follows the message";
    }
}

TEST(OptionalDataLoading, AnyStructureProblemGivesTheEmptyStructure)
{
    std::vector<Spoil> cases = unreadable(QStringLiteral("structure.json"));
    // The messages give the path to the bad value with indexes counted from zero, so pc[1] is the
    // second number of the point. One wrong value spoils the whole file: the axes case also holds
    // a valid "PC1" and a valid point, and neither may be left in the result.
    const std::vector<Spoil> typeFaults = {
        {"a text in pc", R"({"points":[{"pc":[0.1,"0.2"]}]})", true,
         "structure.json.points[0].pc[1]: expected a number…"},
        {"a number in axes", R"({"axes":["PC1",2],"points":[{"pc":[1]}]})", true,
         "structure.json.axes[1]: expected text…"},
        {"a text variance", R"({"varianceExplained":["9"]})", true,
         "structure.json.varianceExplained[0]: expected a number…"},
        {"a number as a string key", R"({"source":{"txt":5}})", true,
         "structure.json.source.txt: expected text, got 5"},
        {"a text count", R"({"cohort":{"n":"3"}})", true, "structure.json.cohort.n: expected a number…"},
        {"points not a list", R"({"points":{}})", true, "structure.json.points: expected an array, got an object"},
        {"a point not an object", R"({"points":[1]})", true, "structure.json.points[0]: expected an object, got 1"},
        {"a facet not a list", R"({"facets":{"sex":"M"}})", true, "structure.json.facets.sex: expected an array…"},
        {"a list at the top", "[]", true, "structure.json: expected an object, got an array"},
    };
    cases.insert(cases.end(), typeFaults.begin(), typeFaults.end());
    for (const Spoil &c : cases) {
        test::LogCapture log;
        test::HerdFixture herd;
        // The flag is switched on so that hasStructure() can be false below only because of the
        // data. Without this line that check would pass whatever the loader did.
        herd.files[QStringLiteral("app_config.json")] = R"({"hasStructure":true})";
        const auto repo = loadedWith(herd, QStringLiteral("structure.json"), c);
        const Structure &s = repo->structure();
        EXPECT_TRUE(s.isEmpty()) << c.what;
        // Looks at the other fields too, since a structure without points could still carry axes
        // or a method from a half-read file.
        EXPECT_TRUE(s.axes.isEmpty() && s.facets.empty() && s.method.isEmpty() && !s.txt) << c.what;
        EXPECT_FALSE(repo->hasStructure()) << c.what;
        const QString line = log.lineStartingWith(QStringLiteral("[structure] "));
        EXPECT_TRUE(matches(line, QStringLiteral("[structure] not available: ") + c.message))
            << c.what << ": " << line.toStdString();
    }
}

TEST(OptionalDataLoading, StructureScreenNeedsTheFlagAndPoints)
{
    // Both conditions are needed: the flag must be the JSON value true, as the text "true" does
    // not count, and there must be at least one point. Axes without points are not enough.
    const struct
    {
        const char *config;
        const char *structure;
        bool expected;
    } cases[] = {
        {R"({"hasStructure":true})", R"({"points":[{"pc":[1,2]}]})", true},
        {R"({"hasStructure":true})", R"({"axes":["PC1"],"points":[]})", false},
        {R"({"hasStructure":"true"})", R"({"points":[{"pc":[1,2]}]})", false},
        {R"({})", R"({"points":[{"pc":[1,2]}]})", false},
    };
    for (const auto &c : cases) {
        test::HerdFixture herd;
        herd.files[QStringLiteral("app_config.json")] = c.config;
        herd.files[QStringLiteral("structure.json")] = c.structure;
        // The repository is a temporary that lives until the end of the full expression; the bool
        // is copied out before it goes.
        EXPECT_EQ(herd.loaded()->hasStructure(), c.expected) << c.config << " " << c.structure;
    }
    test::HerdFixture herd;
    EXPECT_FALSE(herd.repository()->hasStructure()) << "false before loading";
}

TEST(OptionalDataLoading, GenotypingPriorityIsReadOnceOrNotAtAll)
{
    // A document that is an object is stored even if its rows are not a list. A null result is
    // kept for a file that cannot be read or whose top level is not an object.
    const struct
    {
        const char *what;
        QByteArray content; // empty: remove
        bool sealed;
        bool stored;
    } cases[] = {
        {"good", R"({"breeder":"HD","rows":[{"rank":1}]})", true, true},
        {"rows not a list", R"({"rows":{"rank":1}})", true, true},
        {"missing", {}, true, false},
        {"not JSON", "{rows", true, false},
        {"a list at the top", "[]", true, false},
        {"wrong key", sealAssetBytes("{}", test::keyOfLength(32), QByteArray(16, '\0')), false, false},
    };
    for (const auto &c : cases) {
        test::HerdFixture herd;
        if (!c.content.isEmpty() && c.sealed)
            herd.files[QStringLiteral("genotyping_priority.json")] = c.content;
        // The repository is loaded before the file is removed or overwritten. Those changes take
        // effect because this data is read at the first loadGenotypingPriority() call.
        auto repo = herd.loaded();
        if (c.content.isEmpty())
            herd.assets.remove(QStringLiteral("genotyping_priority.json"));
        else if (!c.sealed)
            herd.assets.writeRaw(QStringLiteral("genotyping_priority.json"), c.content);
        const GenotypingPriority *first = repo->loadGenotypingPriority();
        EXPECT_EQ(first != nullptr, c.stored) << c.what;
        // Whatever the first call found stays, even when the file changes.
        herd.assets.writeSealed(QStringLiteral("genotyping_priority.json"), R"({"rows":[{},{},{}]})");
        // Compares addresses, not contents. For the failed cases this shows that null is
        // remembered as well: a valid file is now in place, yet the second call does not try
        // again.
        EXPECT_EQ(repo->loadGenotypingPriority(), first) << c.what;
    }
}

TEST(OptionalDataLoading, LoadersOutsideStartupReadOnce)
{
    test::LogCapture log;
    test::HerdFixture herd;
    const auto repo = herd.repository();
    EXPECT_FALSE(repo->hasPedigreeGraph());
    // Before loading, the accessors refer to shared empty objects, so callers get a valid
    // reference at any time. The addresses are compared to show that it is the same object.
    EXPECT_EQ(&repo->pedigreeGraph(), &PedigreeGraph::empty());
    EXPECT_EQ(&repo->pedigreeTable(), &PedigreeCrossTable::empty());
    EXPECT_FALSE(repo->pedigreeCross(QStringLiteral("Tordillo"), QStringLiteral("Pampa Alta")));

    const PedigreeGraph &graph = repo->loadPedigreeGraph();
    const PedigreeCrossTable &table = repo->loadPedigreeCrosses();
    EXPECT_EQ(graph.n(), 5);
    EXPECT_EQ(table.pairCount(), 1);
    // With both files gone, another read would fail and replace the data or log a second line. The
    // same addresses after preload() and a single graph entry in the log prove that nothing was
    // read again.
    herd.assets.remove(QStringLiteral("pedigree_graph.json"));
    herd.assets.remove(QStringLiteral("pedigree_crosses.json"));
    repo->preload();
    EXPECT_EQ(&repo->loadPedigreeGraph(), &graph);
    EXPECT_EQ(&repo->loadPedigreeCrosses(), &table);
    EXPECT_EQ(log.lines().filter(QStringLiteral("[pedigree_graph]")).size(), 1);
}

TEST(OptionalDataLoading, PedigreeCrossesByName)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    // Case and outer spaces differ from the stored names, so the match has to work on trimmed,
    // case-folded names.
    const auto cross = repo->pedigreeCross(QStringLiteral("  TORDILLO"), QStringLiteral("pampa alta "));
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->expectedF, 0.0625);
    EXPECT_EQ(cross->riskLevel(), u"moderate-high");
    EXPECT_TRUE(repo->hasPedigreeCrossFor(QStringLiteral("Tordillo"), QStringLiteral("Pampa Alta")));
    EXPECT_FALSE(repo->hasPedigreeCrossFor(QStringLiteral("Zorzal"), QStringLiteral("Pampa Alta")));

    // Male breed records with a pair: Tordillo only (Zorzal's column is empty).
    EXPECT_EQ(namesOf(repo->pedigreeStallionsFor()), (QStringList{"Tordillo"}));
    EXPECT_EQ(namesOf(repo->pedigreeStallionsFor(QStringLiteral("PAMPA ALTA"))), (QStringList{"Tordillo"}));
    // Aurora has no pair, and the answer is an empty list rather than every stallion. The fallback
    // to all records applies when the table has no pairs at all, not when one horse has none.
    EXPECT_TRUE(repo->pedigreeStallionsFor(QStringLiteral("Aurora")).empty());
    EXPECT_EQ(namesOf(repo->pedigreeMaresFor()), (QStringList{"Pampa Alta"}));
    EXPECT_TRUE(repo->pedigreeMaresFor(QStringLiteral("Zorzal")).empty());
}

TEST(OptionalDataLoading, WithoutPairsEveryBreedRecordOfTheSexIsOffered)
{
    // The first table is valid but has no pairs; the second, a bare number, fails to load. Both
    // end in a table without pairs and must give the same offer, even when a mare is named.
    for (const QByteArray &table : {QByteArray(R"({"format":"pedigree_crosses/v2"})"), QByteArray("7")}) {
        test::HerdFixture herd;
        herd.files[QStringLiteral("pedigree_crosses.json")] = table;
        const auto repo = herd.loaded();
        EXPECT_EQ(namesOf(repo->pedigreeStallionsFor()), (QStringList{"Tordillo", "Zorzal"}));
        EXPECT_EQ(namesOf(repo->pedigreeStallionsFor(QStringLiteral("Pampa Alta"))),
                  (QStringList{"Tordillo", "Zorzal"}));
        EXPECT_EQ(namesOf(repo->pedigreeMaresFor()), (QStringList{"Pampa Alta", "Aurora"}));
    }
}

} // namespace
} // namespace sorvane
