/*
 * Checks that pedigree JSON is either read into a graph or refused with a message that names the
 * fault, and that walks over a graph find the right ancestors. The reading tests start from one
 * valid three-node text, change some of its keys and compare the error or the resulting columns.
 * The walking tests build small families by name, or fill the columns directly for a huge or
 * looping pedigree. They then check path counts, the ancestors two parents share and the slots of
 * a chart. Nodes are plain indexes, with -1 for none.
 */
#include "json/data_error.h"
#include "models/pedigree_graph.h"
#include "support/error_capture.h"
#include "support/gtest_qt_printers.h"
#include "support/pedigree_graph_builder.h"

#include <QHash>
#include <QMap>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// A three-node graph file; each entry of changes replaces a key's raw JSON
// value, and an empty value removes the key.
QByteArray graphJson(const QMap<QString, QString> &changes = {})
{
    QMap<QString, QString> keys = {
        {"format", R"("pedigree_graph/1")"},
        {"n", "3"},
        {"id", R"(["a","b","c"])"},
        {"name", R"(["Sire","Dam","Foal"])"},
        {"born", "[1990,1991,2000]"},
        {"sire", "[null,null,0]"},
        {"dam", "[null,null,1]"},
        {"flags", "[0,0,0]"},
        {"sex", R"("MFM")"},
    };
    // A key outside the base set is added, which is how the roster, source and founder cases get
    // their data in.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it.value().isEmpty())
            keys.remove(it.key());
        else
            keys[it.key()] = it.value();
    }
    // QMap iterates in key order, so the text runs born, dam, flags, format, id, n, name, sex,
    // sire, without spaces. The column numbers expected for malformed tokens rest on this: nan as
    // the second year follows the 14 characters {"born":[1990, and so starts at column 15.
    // Changing a default value or this join moves them.
    QStringList members;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        members << u'"' + it.key() + QStringLiteral("\":") + it.value();
    return (u'{' + members.join(u',') + u'}').toUtf8();
}

// Only the failure text is of interest, so the graph that fromJson returns is dropped.
std::string readError(const QByteArray &json)
{
    return test::errorOf([&] { PedigreeGraph::fromJson(json); });
}

// A missing or null array counts as 0 entries and fails the length check like a short one. A
// parent index is refused when it is below -1, not below n, or the node's own; 1e12 has to be
// refused as well and not wrapped into range. When two things are wrong the earlier check speaks:
// format before the arrays, id before flags.
TEST(PedigreeGraphReading, EachFaultGivesItsMessage)
{
    const struct
    {
        const char *what;
        // Handed to graphJson, so an empty string here means that the key is absent, not that its
        // value is empty text.
        QMap<QString, QString> changes;
        std::string message;
    } cases[] = {
        {"format missing", {{"format", ""}}, "pedigree_graph.json: format null"},
        {"other format", {{"format", R"("pedigree_graph/2")"}}, "pedigree_graph.json: format pedigree_graph/2"},
        {"format as a number", {{"format", "1"}}, "pedigree_graph.json: format 1"},
        {"format is checked before anything else",
         {{"format", R"("x")"}, {"id", "[]"}},
         "pedigree_graph.json: format x"},
        {"id too short", {{"id", R"(["a","b"])"}}, "pedigree_graph.json: id has 2 != 3"},
        {"id missing", {{"id", ""}}, "pedigree_graph.json: id has 0 != 3"},
        {"name null", {{"name", "null"}}, "pedigree_graph.json: name has 0 != 3"},
        {"born too long", {{"born", "[1,2,3,4]"}}, "pedigree_graph.json: born has 4 != 3"},
        {"sire too short", {{"sire", "[null]"}}, "pedigree_graph.json: sire has 1 != 3"},
        {"dam too short", {{"dam", "[]"}}, "pedigree_graph.json: dam has 0 != 3"},
        {"flags too short", {{"flags", "[0]"}}, "pedigree_graph.json: flags has 1 != 3"},
        {"arrays are checked in their fixed order",
         {{"flags", "[0]"}, {"id", "[]"}},
         "pedigree_graph.json: id has 0 != 3"},
        {"sex too short", {{"sex", R"("MF")"}}, "pedigree_graph.json: sex has 2 != 3"},
        {"sex missing", {{"sex", ""}}, "pedigree_graph.json: sex has 0 != 3"},
        {"own dam", {{"dam", "[null,1,1]"}}, "pedigree_graph.json: bad parent index at 1"},
        {"own sire", {{"sire", "[0,null,0]"}}, "pedigree_graph.json: bad parent index at 0"},
        {"parent not below n", {{"sire", "[null,null,3]"}}, "pedigree_graph.json: bad parent index at 2"},
        {"parent below -1", {{"dam", "[null,-2,1]"}}, "pedigree_graph.json: bad parent index at 1"},
        {"parent too large for an integer",
         {{"dam", "[null,null,1e12]"}},
         "pedigree_graph.json: bad parent index at 2"},
        {"roster arrays 3, 3, 3, 2",
         {{"roster", R"({"idx":[0,1,2],"f":[0,0,0],"eg":[1,1,1],"max_gen":[1,1],"xid":["a","b","c"]})"}},
         "pedigree_graph.json: roster arrays differ"},
        {"roster arrays checked against idx",
         {{"roster", R"({"xid":["a"]})"}},
         "pedigree_graph.json: roster arrays differ"},
        {"an array given as a number", {{"sire", "5"}}, "pedigree_graph.json.sire: expected an array, got 5"},
        {"roster given as an array",
         {{"roster", "[]"}},
         "pedigree_graph.json.roster: expected an object, got an array"},
        {"source given as text",
         {{"source", R"("x")"}},
         "pedigree_graph.json.source: expected an object, got text \"x\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readError(graphJson(c.changes)), c.message) << c.what;
}

// The whole text must be one complete object. An object cut off after a comma and a second object
// behind a valid one are both malformed, so a good beginning is not enough.
TEST(PedigreeGraphReading, TextThatIsNotAGraphObjectFails)
{
    EXPECT_EQ(readError("[]"), "pedigree_graph.json: expected an object, got an array");
    EXPECT_EQ(readError("42"), "pedigree_graph.json: expected an object, got 42");
    EXPECT_EQ(readError(""), "pedigree_graph.json: the file is empty, expected a JSON document");
    // Only the opening of these two messages is fixed; the detail after it is left free.
    EXPECT_TRUE(readError(R"({"format":"pedigree_graph/1","n":1,)").starts_with("pedigree_graph.json: malformed JSON"));
    EXPECT_TRUE(readError(graphJson() + "{}").starts_with("pedigree_graph.json: malformed JSON"));
}

// A token the parser only recognises by its first character must still be
// read whole: a malformed one makes the file unavailable, naming where it is,
// instead of silently losing a parent or a name.
TEST(PedigreeGraphReading, AMalformedTokenAnywhereNamesItsPlace)
{
    // The path in a message gives the key and, for arrays the reader uses, the index, also inside
    // the roster. A key the reader ignores is still parsed to its end, but its fault is reported
    // under the key alone, as with extra.
    const struct
    {
        const char *what;
        QMap<QString, QString> changes;
        std::string message;
    } cases[] = {
        {"nul as a sire",
         {{"sire", "[null,null,nul]"}},
         "pedigree_graph.json.sire[2]: malformed JSON (cannot read nul) at line 1, column 174"},
        {"tru as a dam",
         {{"dam", "[null,tru,1]"}},
         "pedigree_graph.json.dam[1]: malformed JSON (cannot read tru) at line 1, column 38"},
        {"nan as a year",
         {{"born", "[1990,nan,2000]"}},
         "pedigree_graph.json.born[1]: malformed JSON (cannot read nan) at line 1, column 15"},
        {"a bad escape in a name",
         {{"name", R"(["Sire","\q","Foal"])"}},
         "pedigree_graph.json.name[1]: malformed JSON (cannot read \"\\q\") at line 1, column 130"},
        {"a bad number in the flags",
         {{"flags", "[0,-,0]"}},
         "pedigree_graph.json.flags[1]: malformed JSON (cannot read -) at line 1, column 57"},
        {"nul in a key the reader ignores",
         {{"extra", "[1,nul]"}},
         "pedigree_graph.json.extra: malformed JSON (cannot read nul) at line 1, column 57"},
        {"nul in the roster",
         {{"roster", R"({"idx":[0,nul],"xid":["a","b"]})"}},
         "pedigree_graph.json.roster.idx[1]: malformed JSON (cannot read nul) at line 1, column 163"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readError(graphJson(c.changes)), c.message) << c.what;
}

TEST(PedigreeGraphReading, NoNodesGiveTheEmptyGraph)
{
    // The columns have to go too, because three entries beside a count of 0 are refused.
    const QMap<QString, QString> noColumns = {{"id", ""},  {"name", ""},  {"born", ""}, {"sire", ""},
                                              {"dam", ""}, {"flags", ""}, {"sex", ""}};
    // The null QString is empty, so graphJson leaves n out altogether. 0.9 ends as 0 because the
    // fraction is cut off, not rounded.
    for (const QString &n : {QString(), QStringLiteral("null"), QStringLiteral("0"), QStringLiteral("0.9")}) {
        QMap<QString, QString> changes = noColumns;
        changes.insert("n", n);
        const PedigreeGraph g = PedigreeGraph::fromJson(graphJson(changes));
        EXPECT_EQ(g.n(), 0) << n.toStdString();
        EXPECT_TRUE(g.roster().empty());
        EXPECT_FALSE(g.backboneBuild());
    }
    EXPECT_EQ(PedigreeGraph::fromJson(graphJson({{"n", "3.7"}})).n(), 3) << "n is truncated";
}

// Columns that hold nodes while n is no count, or 0, are a damaged file:
// without the check the graph would load as empty and its screens vanish.
TEST(PedigreeGraphReading, ANodeCountThatDisagreesWithTheColumnsIsAFormatError)
{
    // The sex column is one string whose length is its entry count, so MFM counts as 3. With n
    // absent the message names a column that still holds nodes: id at first, sex once the others
    // are gone. A negative n is not raised to 0 and reaches the length check as -2. A name column
    // given as 7 is reported for its type, not its length.
    const struct
    {
        QMap<QString, QString> changes;
        std::string message;
    } cases[] = {
        {{{"n", ""}}, "pedigree_graph.json.n: missing, but id has 3 entries"},
        {{{"n", "null"}}, "pedigree_graph.json.n: missing, but id has 3 entries"},
        {{{"n", "null"}, {"id", ""}, {"name", ""}, {"born", ""}, {"sire", ""}, {"dam", ""}, {"flags", ""}},
         "pedigree_graph.json.n: missing, but sex has 3 entries"},
        {{{"n", R"("3")"}}, "pedigree_graph.json.n: expected a number, got text \"3\""},
        {{{"n", "[3]"}}, "pedigree_graph.json.n: expected a number, got an array"},
        {{{"n", "0"}}, "pedigree_graph.json: id has 3 != 0"},
        {{{"n", "0.9"}, {"id", "[]"}}, "pedigree_graph.json: name has 3 != 0"},
        {{{"n", "0"}, {"id", "[]"}, {"name", "7"}}, "pedigree_graph.json.name: expected an array, got 7"},
        {{{"n", "-2"}}, "pedigree_graph.json: id has 3 != -2"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readError(graphJson(c.changes)), c.message) << graphJson(c.changes).toStdString();
}

// A single entry of the wrong type does not fail the file, unlike a whole column of the wrong
// type. The text "1990" is no year, the text "0" no parent and the text "2" no flags. Fractions
// are cut: 1991.9 becomes 1991, and sire 1.7 is node 1. Names convert the other way, so the number
// 12 becomes text and null an empty name.
TEST(PedigreeGraphReading, ConvertsEachColumnLeniently)
{
    const PedigreeGraph g = PedigreeGraph::fromJson(graphJson({
        {"n", "4"},
        {"id", R"([1,2,3,null])"},
        {"name", R"([null,12,"Río Ñandú","A\"B"])"},
        {"born", R"(["1990",1991.9,null,-5])"},
        {"sire", R"(["0",null,0,1.7])"},
        {"dam", R"([null,true,1,null])"},
        {"flags", R"([3,"2",null,2.9])"},
        {"sex", R"("MF?x")"},
        {"founder", R"({"2":"Original","x":"skipped","3":null," 1 ":7})"},
        {"roster", R"({"idx":[2,-1,4,"1",3,2],"f":[0.0625,0,0,0,"x",0.1],"eg":[3.5,0,0,0,null,2],
                       "max_gen":[4.9,0,0,0,null,5],"xid":["x2","a","b","c",17,null]})"},
        {"source", R"({"backbone_build":20240101})"},
        {"generated_utc", R"({"any":"thing"})"},
    }));
    ASSERT_EQ(g.n(), 4);
    EXPECT_EQ(g.name(0), u"");
    EXPECT_EQ(g.name(1), u"12");
    EXPECT_EQ(g.name(2), u"Río Ñandú");
    EXPECT_EQ(g.name(3), u"A\"B");
    EXPECT_EQ(g.born(0), std::nullopt);
    EXPECT_EQ(g.born(1), 1991);
    EXPECT_EQ(g.born(3), -5);
    EXPECT_EQ(g.sire(0), -1);
    EXPECT_EQ(g.sire(3), 1);
    EXPECT_EQ(g.dam(1), -1);
    EXPECT_EQ(g.dam(2), 1);
    // Flags are bits in one integer: 3 carries both clone and embryo transfer, and 2.9 is cut to
    // 2, which still carries embryo transfer.
    EXPECT_TRUE(g.isClone(0));
    EXPECT_TRUE(g.isEmbryoTransfer(0));
    EXPECT_EQ(g.flags(1), 0);
    EXPECT_TRUE(g.isEmbryoTransfer(3));
    EXPECT_EQ(g.sex(2), u'?');
    // Founder keys are node indexes written as text, and spaces around them are ignored, so " 1 "
    // is node 1. The key x and the null value are left out, which leaves 2 of the 4 entries.
    EXPECT_EQ(g.founder(2), u"Original");
    EXPECT_EQ(g.founder(1), u"7");
    EXPECT_EQ(g.founders().size(), 2);
    EXPECT_EQ(g.backboneBuild(), u"20240101");

    // Rows naming no node (-1, 4, a text) are dropped; a later row for a node replaces the earlier one.
    ASSERT_EQ(g.roster().size(), 3u);
    // The roster keeps both rows for node 2, which with the row for node 3 makes three. It is the
    // lookup by node that prefers the later row, and it takes that row whole: the null xid is not
    // filled in from the earlier x2.
    const PedigreeRosterEntry *two = g.rosterByNode(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->f, 0.1);
    EXPECT_EQ(two->maxGen, 5);
    EXPECT_EQ(two->xid, std::nullopt);
    // The front entry is the earlier row for node 2, so it still has 4.9 cut to 4 and the
    // identifier x2.
    const PedigreeRosterEntry &first = g.roster().front();
    EXPECT_EQ(first.name, u"Río Ñandú");
    EXPECT_EQ(first.maxGen, 4);
    EXPECT_EQ(first.xid, u"x2");
    const PedigreeRosterEntry *three = g.rosterByNode(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->f, std::nullopt);
    EXPECT_EQ(three->eg, std::nullopt);
    EXPECT_EQ(three->xid, u"17");
    // The label carries the birth year only when it is known: node 3 has -5, node 2 has null.
    EXPECT_EQ(three->label(), u"A\"B (-5)");
    EXPECT_EQ(first.label(), u"Río Ñandú");
    EXPECT_EQ(g.rosterByNode(0), nullptr);
}

TEST(PedigreeGraphAncestors, CountsPathsAndKeepsTheFirstGeneration)
{
    // A is reached from S by two paths of three steps and one of five.
    test::GraphBuilder p;
    p.add("A");
    p.add("Q1", "A");
    p.add("Q2", "A");
    p.add("U1", "A");
    p.add("T1", "U1");
    p.add("R1", "T1");
    p.add("R2");
    p.add("P1", "Q1", "R1");
    p.add("P2", "Q2", "R2");
    p.add("S", "P1", "P2");
    const PedigreeGraph g = p.build();

    // The paths are S-P1-Q1-A, S-P2-Q2-A and S-P1-R1-T1-U1-A. The generation stays at 3, the
    // shortest, while the five-step path still adds to the count.
    const AncestorMap all = g.ancestors(p["S"], 12);
    ASSERT_NE(all.find(p["A"]), nullptr);
    EXPECT_EQ(all.find(p["A"])->generation, 3);
    EXPECT_EQ(all.find(p["A"])->paths, 3.0);
    // Iteration follows first discovery, generation by generation and sire before dam. P1's
    // parents Q1 and R1 therefore come before P2's, and A comes before T1 because Q1 is expanded
    // before R1.
    QStringList order;
    for (const auto &e : all)
        order << g.name(e.node);
    EXPECT_EQ(order, (QStringList{"P1", "P2", "Q1", "R1", "Q2", "R2", "A", "T1", "U1"}));

    // U1 is four steps up, so a limit of 3 cuts it off and with it the third path to A.
    const AncestorMap shallow = g.ancestors(p["S"], 3);
    EXPECT_EQ(shallow.find(p["A"])->paths, 2.0) << "paths longer than maxGen do not count";
    EXPECT_FALSE(shallow.contains(p["U1"]));
}

// Each of these calls must give an empty result and not an error: no start node, no generations
// allowed, a node without parents, and index 7 in a graph of two.
TEST(PedigreeGraphAncestors, NothingToWalk)
{
    test::GraphBuilder p;
    p.add("Founder");
    p.add("Child", "Founder");
    const PedigreeGraph g = p.build();
    EXPECT_TRUE(g.ancestors(-1, 5).isEmpty());
    EXPECT_TRUE(g.ancestors(p["Child"], 0).isEmpty());
    EXPECT_TRUE(g.ancestors(p["Founder"], 12).isEmpty());
    EXPECT_TRUE(g.ancestors(7, 12).isEmpty()) << "a node outside the graph is treated as none";
    EXPECT_TRUE(g.commonAncestors(-1, p["Child"]).empty());
    EXPECT_TRUE(g.commonAncestors(p["Child"], -1).empty());
}

TEST(PedigreeGraphAncestors, AGenerationBeyondTheGuardStopsTheSearch)
{
    // A complete pedigree: node i has parents 2i+1 and 2i+2, so generation g
    // holds 2^g distinct nodes and generation 19 passes 500,000.
    const int n = (1 << 20) - 1;
    PedigreeGraph::Columns c;
    c.nameEnd.assign(std::size_t(n), 0);
    c.born.assign(std::size_t(n), PedigreeGraph::kUnknownYear);
    c.flags.assign(std::size_t(n), 0);
    c.sire.resize(std::size_t(n));
    c.dam.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        // The bounds test leaves the last generation without parents; otherwise its indexes would
        // run past n.
        c.sire[std::size_t(i)] = 2 * i + 1 < n ? 2 * i + 1 : -1;
        c.dam[std::size_t(i)] = 2 * i + 2 < n ? 2 * i + 2 : -1;
    }
    c.sex = QString(n, u'?');
    const PedigreeGraph g(std::move(c));
    // Generations 1 to 18 hold 2 + 4 + ... + 262144 = 524286 nodes. That sum is itself above
    // 500,000 and must pass, so the guard looks at the size of one generation: 262144 is accepted
    // and 524288 is not.
    EXPECT_EQ(g.ancestors(0, 18).size(), std::size_t((1 << 19) - 2));
    EXPECT_EQ(test::errorOf([&] { g.ancestors(0, 19); }), "ancestor search exploded at generation 19");
}

// The four grandparents' generation of a full-sibling mating: G × H gave both parents.
test::GraphBuilder fullSiblings()
{
    test::GraphBuilder p;
    p.add("GG");
    p.add("GH");
    p.add("G", "GG", "GH");
    p.add("H");
    p.add("S", "G", "H");
    p.add("D", "G", "H");
    return p;
}

TEST(PedigreeGraphCommonAncestors, FullSiblingsShareTheirParentsDirectly)
{
    const test::GraphBuilder p = fullSiblings();
    const PedigreeGraph g = p.build();
    const auto list = g.commonAncestors(p["S"], p["D"]);
    ASSERT_EQ(list.size(), 4u);
    // Direct first; G and H tie on everything but the name.
    EXPECT_EQ(list[0].name, u"G");
    EXPECT_EQ(list[1].name, u"H");
    for (int i : {0, 1}) {
        EXPECT_TRUE(list[std::size_t(i)].direct);
        // Generations are counted from the foal, so S and D are 1 and their parents 2.
        EXPECT_EQ(list[std::size_t(i)].notation(), u"2x2");
        // Paths are added up over both sides: one from S and one from D.
        EXPECT_EQ(list[std::size_t(i)].paths, 2.0);
        EXPECT_FALSE(list[std::size_t(i)].offChart);
    }
    EXPECT_EQ(list[2].name, u"GG");
    EXPECT_EQ(list[3].name, u"GH");
    EXPECT_FALSE(list[2].direct) << "behind another common ancestor";
    EXPECT_EQ(list[2].notation(), u"3x3");

    // From S the walk stops at each common ancestor it meets, so it gets to G and H but not to GG
    // and GH behind G.
    const QSet<int> common{p["G"], p["H"], p["GG"], p["GH"]};
    EXPECT_EQ(g.directCommon(p["S"], common), (QSet<int>{p["G"], p["H"]}));
    EXPECT_EQ(g.directCommon(p["G"], common), (QSet<int>{p["G"], p["GG"], p["GH"]}))
        << "the root counts and is expanded";
    EXPECT_TRUE(g.directCommon(p["S"], {}).isEmpty());
    EXPECT_TRUE(g.directCommon(-1, common).isEmpty());
}

TEST(PedigreeGraphCommonAncestors, AFatherDaughterMatingListsTheSireAtGenerationOne)
{
    test::GraphBuilder p;
    p.add("P1");
    p.add("P2");
    p.add("F", "P1", "P2");
    p.add("M");
    p.add("D", "F", "M");
    const PedigreeGraph g = p.build();
    const auto list = g.commonAncestors(p["F"], p["D"]);
    // These are F and its parents P1 and P2. F is listed because a parent counts among its own
    // ancestors, at generation 1; M is an ancestor of D alone.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, u"F");
    EXPECT_EQ(list[0].notation(), u"1x2");
    EXPECT_TRUE(list[0].direct);
    EXPECT_EQ(list[1].notation(), u"2x3");
    // From F's side P1 is in open reach, since the root is expanded, but from D it lies behind F.
    // One open side does not make an ancestor direct.
    EXPECT_FALSE(list[1].direct);
    EXPECT_FALSE(list[2].direct);
}

TEST(PedigreeGraphCommonAncestors, SortsByDirectGenerationsPathsAndName)
{
    // X is met at generation 5 on the sire's side only through a long line;
    // Y and Z are both direct at 3x2, Y by more paths.
    test::GraphBuilder p;
    p.add("X");
    p.add("Y");
    p.add("Z");
    p.add("L1", "X");
    p.add("L2", "L1");
    p.add("L3", "L2");
    p.add("SS", "Y", "Z");
    p.add("SD", "Y", "L3");
    p.add("S", "SS", "SD");
    p.add("D", "Y", "Z");
    p.add("DX", "X");
    p.add("DD", "DX");
    const PedigreeGraph g = p.build();
    const auto list = g.commonAncestors(p["S"], p["D"]);
    QStringList shown;
    for (const auto &a : list)
        shown << a.name + u' ' + a.notation() + (a.direct ? QStringLiteral(" d") : QString())
                + (a.offChart ? QStringLiteral(" off") : QString()) + u' ' + QString::number(a.paths);
    // Y has two paths from S, through SS and SD, and one from D, so 3; Z has one from each side,
    // so 2. Both have the same generations, which leaves the path count to decide their order.
    EXPECT_EQ(shown, (QStringList{"Y 3x2 d 3", "Z 3x2 d 2"})) << "X is no ancestor of D";

    // The builder can go on growing after build, so g2 is a second graph with the earlier nodes
    // and D2. DD as a parent of D2 brings X in, while Z drops out because D2 does not descend from
    // it.
    p.add("D2", "Y", "DD");
    const PedigreeGraph g2 = p.build();
    const auto withX = g2.commonAncestors(p["S"], p["D2"]);
    ASSERT_EQ(withX.size(), 2u);
    EXPECT_EQ(withX[1].name, u"X");
    // With S as 1, the line runs SD 2, L3 3, L2 4, L1 5, X 6; with D2 as 1 it runs DD 2, DX 3, X
    // 4. Generation 6 lies beyond the chart, which sets offChart but has no bearing on direct.
    EXPECT_EQ(withX[1].notation(), u"6x4");
    EXPECT_TRUE(withX[1].offChart);
    EXPECT_TRUE(withX[1].direct);
}

TEST(PedigreeGraphTree, SlotsAndCompleteness)
{
    test::GraphBuilder p;
    p.add("SS");
    p.add("S", "SS");
    p.add("DD");
    p.add("DS");
    p.add("D", "DS", "DD");
    p.add("Foal", "S", "D");
    p.add("Lonely");
    const PedigreeGraph g = p.build();

    // Slots are numbered like a binary heap: the foal is in slot 1, and slot i has its sire in 2i
    // and its dam in 2i + 1. Slot 0 is unused and holds -1. S sits in slot 2 and has no dam, so
    // slot 5 is -1.
    const auto tree = g.slotsFor({.focal = p["Foal"]});
    EXPECT_EQ(tree[0], -1);
    EXPECT_EQ(tree[1], p["Foal"]);
    EXPECT_EQ(tree[2], p["S"]);
    EXPECT_EQ(tree[3], p["D"]);
    EXPECT_EQ(tree[4], p["SS"]);
    EXPECT_EQ(tree[5], -1);
    EXPECT_EQ(tree[6], p["DS"]);
    EXPECT_EQ(tree[7], p["DD"]);
    // The first figure is for the parents; the foal itself is not counted. Slots 4 to 7 form the
    // next generation, and 3 of the 4 are filled, hence 0.75.
    EXPECT_EQ(PedigreeGraph::completenessByGen(tree), (std::array<double, 4>{1.0, 0.75, 0, 0}));

    // With two roots in place of a focal node, they go straight into slots 2 and 3. D was the dam
    // in the tree above and is accepted as sire here.
    const auto mating = g.slotsFor({.sireRoot = p["D"], .damRoot = p["Lonely"]});
    EXPECT_EQ(mating[1], -1) << "the foal does not exist yet";
    EXPECT_EQ(mating[2], p["D"]);
    EXPECT_EQ(mating[3], p["Lonely"]);
    EXPECT_EQ(mating[4], p["DS"]);
    EXPECT_EQ(mating[5], p["DD"]);
    EXPECT_EQ(PedigreeGraph::completenessByGen(mating), (std::array<double, 4>{1.0, 0.5, 0, 0}));

    const auto alone = g.slotsFor({.focal = p["Lonely"]});
    // Only slot 1 of the 32 is filled, and a known foal without parents still has a completeness
    // of 0 throughout.
    EXPECT_EQ(std::count(alone.begin(), alone.end(), -1), 31);
    EXPECT_EQ(PedigreeGraph::completenessByGen(alone), (std::array<double, 4>{0, 0, 0, 0}));
}

TEST(PedigreeGraphTree, ACycleInTheDataCannotHangAWalk)
{
    PedigreeGraph::Columns c;
    // Each node is the other's sire. Neither is its own parent, so comparing a node with its own
    // index would not reveal the loop, and the walks have to end by themselves.
    c.append(u"A", std::nullopt, 1, -1);
    c.append(u"B", std::nullopt, 0, -1);
    const PedigreeGraph g(std::move(c));
    // The two ancestors are B and A itself, which is reached again through B.
    EXPECT_EQ(g.ancestors(0, 12).size(), 2u);
    const auto list = g.commonAncestors(0, 1);
    ASSERT_EQ(list.size(), 2u);
    const auto tree = g.slotsFor({.focal = 0});
    // The sire line repeats through slots 1, 2, 4, 8 and 16 as A, B, A, B, A; the fixed number of
    // slots ends it.
    EXPECT_EQ(tree[16], 0);
}

} // namespace
} // namespace sorvane
