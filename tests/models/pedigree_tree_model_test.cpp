#include "models/pedigree_tree_model.h"
#include "support/gtest_qt_printers.h"
#include "support/pedigree_graph_builder.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;
using test::GraphBuilder;

// Three generations above a parent: its eight great-grandparents are the
// given nodes. Returns the parent.
int parentOver(GraphBuilder &g, const QString &prefix, const std::array<int, 8> &greatGrandparents, QChar sex)
{
    std::array<int, 4> grandparents{};
    for (int i = 0; i < 4; ++i)
        grandparents[std::size_t(i)] = g.add(prefix + QStringLiteral("gp%1").arg(i), greatGrandparents[2 * i],
                                             greatGrandparents[2 * i + 1], i % 2 ? u'F' : u'M');
    const int sire = g.add(prefix + QStringLiteral("s"), grandparents[0], grandparents[1], u'M');
    const int dam = g.add(prefix + QStringLiteral("d"), grandparents[2], grandparents[3], u'F');
    return g.add(prefix, sire, dam, sex);
}

QStringList crossNames(const PedigreeGraph &graph, const TreeModel &model)
{
    QStringList names;
    for (const PedigreeCommonAncestor &c : model.crosses())
        names << graph.name(c.node) + u' ' + c.notation();
    return names;
}

// A foal whose sire and dam share seven of their eight great-grandparents
// (X1 … X7, founders): seven direct crosses, all 4x4 in the outermost column.
struct SevenCrosses
{
    PedigreeGraph graph;
    int foal = -1;
    int sire = -1;
    int dam = -1;
    std::array<int, 8> x{};

    SevenCrosses()
    {
        GraphBuilder g;
        for (int i = 0; i < 8; ++i)
            x[std::size_t(i)] = g.add(QStringLiteral("X%1").arg(i + 1), -1, -1, i % 2 ? u'F' : u'M');
        const int y8 = g.add(QStringLiteral("Y8"), -1, -1, u'F');
        sire = parentOver(g, QStringLiteral("S"), x, u'M');
        dam = parentOver(g, QStringLiteral("D"), {x[0], x[1], x[2], x[3], x[4], x[5], x[6], y8}, u'F');
        foal = g.add(QStringLiteral("Foal"), sire, dam, u'M');
        graph = g.build();
    }
};

TEST(TreeModel, SevenDirectCrossesGetFiveMarkersInListOrder)
{
    const SevenCrosses s;
    const TreeModel model = TreeModel::build(s.graph, {.focal = s.foal});

    EXPECT_EQ(crossNames(s.graph, model),
              (QStringList{u"X1 4x4"_s, u"X2 4x4"_s, u"X3 4x4"_s, u"X4 4x4"_s, u"X5 4x4"_s, u"X6 4x4"_s, u"X7 4x4"_s}));
    EXPECT_EQ(model.hiddenCount(), 0);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(model.markerOf(s.x[std::size_t(i)]), i < 5 ? std::optional<int>(i) : std::nullopt) << i;
    EXPECT_EQ(model.markedNodes().size(), 5u);
    EXPECT_FALSE(model.markerOf(s.sire));
    EXPECT_FALSE(model.markerOf(-1));
    // The crosses are outermost boxes themselves: they show their own marker
    // there and nothing stands behind them.
    EXPECT_EQ(model.slot(16), s.x[0]);
    EXPECT_EQ(model.slot(24), s.x[0]);
    for (int slot = 16; slot < 32; ++slot)
        EXPECT_TRUE(model.beyond(slot).empty()) << slot;
    EXPECT_EQ(model.completeness(), (std::array<double, 4>{1, 1, 1, 1}));
}

TEST(PedigreeMarker, LettersAndColoursOfTheFiveMarkers)
{
    const struct
    {
        int index;
        QChar letter;
        quint32 color;
    } cases[] = {
        {0, u'A', 0xFFE69F00}, {1, u'B', 0xFF56B4E9}, {2, u'C', 0xFF009E73},
        {3, u'D', 0xFFCC79A7}, {4, u'E', 0xFFF0E442},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PedigreeMarker::at(c.index).letter, c.letter);
        EXPECT_EQ(PedigreeMarker::at(c.index).color, c.color);
    }
}

// Z stands five generations behind the foal's sire and dam, behind the first
// outermost box of each side; W is a cross that is itself an outermost box
// and also has Z behind it on the sire's side.
TEST(TreeModel, CrossBehindAnOutermostBoxShowsItsLetterThere)
{
    GraphBuilder g;
    const int z = g.add(QStringLiteral("Z"), -1, -1, u'M');
    const int p1 = g.add(QStringLiteral("P1"), z, -1, u'M');
    const int q1 = g.add(QStringLiteral("Q1"), z, -1, u'M');
    const int w = g.add(QStringLiteral("W"), z, -1, u'F');
    std::array<int, 8> sireSide{p1, -1, -1, w, -1, -1, -1, -1};
    std::array<int, 8> damSide{q1, -1, -1, w, -1, -1, -1, -1};
    for (int i = 1; i < 8; ++i) {
        if (sireSide[std::size_t(i)] < 0)
            sireSide[std::size_t(i)] = g.add(QStringLiteral("s%1").arg(i));
        if (damSide[std::size_t(i)] < 0)
            damSide[std::size_t(i)] = g.add(QStringLiteral("d%1").arg(i));
    }
    const int sire = parentOver(g, QStringLiteral("S"), sireSide, u'M');
    const int dam = parentOver(g, QStringLiteral("D"), damSide, u'F');
    const PedigreeGraph graph = g.build();

    const TreeModel model = TreeModel::build(graph, {.sireRoot = sire, .damRoot = dam});

    // W is direct (4x4, slots 19 and 27); Z is reached directly through P1 and Q1.
    EXPECT_EQ(crossNames(graph, model), (QStringList{u"W 4x4"_s, u"Z 5x5"_s}));
    EXPECT_TRUE(model.crosses()[1].offChart);
    EXPECT_EQ(model.markerOf(w), 0);
    EXPECT_EQ(model.markerOf(z), 1);
    EXPECT_EQ(model.slot(16), p1);
    EXPECT_EQ(model.slot(19), w);
    EXPECT_EQ(model.beyond(16), std::vector<int>{1}); // Z behind P1
    EXPECT_EQ(model.beyond(24), std::vector<int>{1}); // Z behind Q1
    EXPECT_EQ(model.beyond(19), std::vector<int>{1}); // W shows Z behind, not itself
    EXPECT_EQ(model.beyond(27), std::vector<int>{1});
    EXPECT_TRUE(model.beyond(17).empty());
    EXPECT_TRUE(model.beyond(3).empty()); // only outermost boxes carry beyond-markers
}

// The markers behind each outermost box are exactly the marked crosses among
// that box's ancestors within 12 generations (other than the box itself), on
// a closed herd where every animal descends from a few dozen founders by
// random matings, so pedigrees overlap and repeat.
TEST(TreeModel, BeyondMarkersAgreeWithEachBoxsOwnAncestors)
{
    GraphBuilder g;
    std::uint32_t state = 12345;
    const auto random = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % std::uint32_t(below));
    };
    for (int i = 0; i < 40; ++i)
        g.add(QStringLiteral("F%1").arg(i), -1, -1, i % 2 ? u'F' : u'M');
    for (int i = 40; i < 3000; ++i) {
        const int low = std::max(0, i - 400); // parents from the last few generations
        g.add(QStringLiteral("N%1").arg(i), low + random(i - low), low + random(i - low), i % 2 ? u'F' : u'M');
    }
    const PedigreeGraph graph = g.build();
    int checkedBoxes = 0, markersSeen = 0;
    for (int focal = 2999; focal > 2900; focal -= 7) {
        const TreeModel model = TreeModel::build(graph, {.focal = focal});
        for (int slot = 16; slot < 32; ++slot) {
            const int c = model.slot(slot);
            if (c < 0)
                continue;
            const AncestorMap behind = graph.ancestors(c, 12);
            std::vector<int> expected;
            for (std::size_t m = 0; m < model.markedNodes().size(); ++m) {
                const int k = model.markedNodes()[m];
                if (k != c && behind.contains(k))
                    expected.push_back(int(m));
            }
            EXPECT_EQ(model.beyond(slot), expected) << "focal " << focal << " slot " << slot;
            ++checkedBoxes;
            markersSeen += int(expected.size());
        }
    }
    EXPECT_GT(checkedBoxes, 100);
    EXPECT_GT(markersSeen, 50); // the herd is inbred enough for the check to mean something
}

TEST(TreeModel, SlotsAndCompletenessOfSmallTrees)
{
    GraphBuilder g;
    const int alone = g.add(QStringLiteral("Alone"), -1, -1, u'M');
    const int sire = g.add(QStringLiteral("Sire"), -1, -1, u'M');
    const int dam = g.add(QStringLiteral("Dam"), -1, -1, u'F');
    const int halfKnown = g.add(QStringLiteral("Half"), sire, -1, u'F');
    const PedigreeGraph graph = g.build();

    const struct
    {
        const char *what;
        SlotRoots roots;
        bool prospective;
        std::array<int, 4> firstSlots; // slots 1 to 4
        std::array<double, 4> completeness;
    } cases[] = {
        {"an animal without parents", {.focal = alone}, false, {alone, -1, -1, -1}, {0, 0, 0, 0}},
        {"one parent unknown", {.focal = halfKnown}, false, {halfKnown, sire, -1, -1}, {0.5, 0, 0, 0}},
        {"a prospective mating", {.sireRoot = sire, .damRoot = dam}, true, {-1, sire, dam, -1}, {1, 0, 0, 0}},
        {"a prospective mating of an animal and its sire",
         {.sireRoot = sire, .damRoot = halfKnown},
         true,
         {-1, sire, halfKnown, -1},
         {1, 0.25, 0, 0}},
    };
    for (const auto &c : cases) {
        const TreeModel model = TreeModel::build(graph, c.roots);
        EXPECT_EQ(model.isProspective(), c.prospective) << c.what;
        EXPECT_EQ((std::array<int, 4>{model.slot(1), model.slot(2), model.slot(3), model.slot(4)}), c.firstSlots)
            << c.what;
        EXPECT_EQ(model.completeness(), c.completeness) << c.what;
    }
    // Sire × his own daughter: he is the one cross, 1x2.
    const TreeModel inbred = TreeModel::build(graph, {.sireRoot = sire, .damRoot = halfKnown});
    EXPECT_EQ(crossNames(graph, inbred), QStringList{u"Sire 1x2"_s});
    EXPECT_EQ(inbred.markerOf(sire), 0);
    EXPECT_TRUE(TreeModel::build(graph, {.focal = alone}).crosses().empty());
}

TEST(TreeModel, FullSiblingMatingHidesTheAncestorsOfItsTwoCrosses)
{
    GraphBuilder g;
    const int gs = g.add(QStringLiteral("Grandsire"), -1, -1, u'M');
    const int gd = g.add(QStringLiteral("Granddam"), -1, -1, u'F');
    const int a = g.add(QStringLiteral("A"), -1, -1, u'M');
    const int b = g.add(QStringLiteral("B"), -1, -1, u'F');
    g.setSire(gs, a); // the shared grandparents have ancestors of their own
    g.setSire(gd, b);
    const int brother = g.add(QStringLiteral("Brother"), gs, gd, u'M');
    const int sister = g.add(QStringLiteral("Sister"), gs, gd, u'F');
    const int foal = g.add(QStringLiteral("Foal"), brother, sister, u'F');
    const PedigreeGraph graph = g.build();

    const TreeModel model = TreeModel::build(graph, {.focal = foal});
    EXPECT_EQ(crossNames(graph, model), (QStringList{u"Granddam 2x2"_s, u"Grandsire 2x2"_s}));
    EXPECT_EQ(model.hiddenCount(), 2); // A and B: inside F, not listed
}

// Bad data: an animal that is its own great-grandsire. Everything stays
// bounded and the boxes repeat as far as the chart goes.
TEST(TreeModel, PedigreeLoopStaysBoundedAndDrawsWhatItCan)
{
    GraphBuilder g;
    const int a = g.add(QStringLiteral("A"), -1, -1, u'M');
    const int b = g.add(QStringLiteral("B"), a, -1, u'M');
    const int c = g.add(QStringLiteral("C"), b, -1, u'M');
    g.setSire(a, c);
    const int mare = g.add(QStringLiteral("Mare"), c, -1, u'F');
    const PedigreeGraph graph = g.build();

    const TreeModel model = TreeModel::build(graph, {.sireRoot = a, .damRoot = mare});
    EXPECT_FALSE(model.searchFailed());
    EXPECT_EQ(model.slot(2), a);
    EXPECT_EQ(model.slot(4), c);
    EXPECT_EQ(model.slot(8), b);
    EXPECT_EQ(model.slot(16), a);
    EXPECT_FALSE(model.crosses().empty());
    EXPECT_EQ(model.completeness()[3], 0.125); // sire line 16 and dam line 24
}

TEST(SexGlyph, OnlyMaleAndFemaleCodesHaveASign)
{
    EXPECT_EQ(sexGlyph(u'M'), u"♂");
    EXPECT_EQ(sexGlyph(u'F'), u"♀");
    EXPECT_EQ(sexGlyph(u'?'), QString());
    EXPECT_EQ(sexGlyph(u'm'), QString());
}

} // namespace
} // namespace sorvane
