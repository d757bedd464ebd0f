/*
 * Drives the tree screen in its two modes, an animal's recorded pedigree and the prospective foal
 * of a picked pair, over the fixture graph or one built in the test. A pick turns roster entries
 * into a model of numbered slots, which the chart, the header and the crosses card show; the tests
 * read the model directly and the widgets by object name. Slot 1 is the animal or foal, and slots
 * 2n and 2n + 1 are the sire and dam of slot n. A pick also replaces widgets, so events are let
 * run before new ones are looked up.
 */
#include "controls/animal_picker_field.h"
#include "controls/animal_search_page.h"
#include "data/horse_repository.h"
#include "models/pedigree_f_scale.h"
#include "screens/pedigree/computed_f_note.h"
#include "screens/pedigree/crosses_card.h"
#include "screens/pedigree/marker.h"
#include "screens/pedigree/pedigree_tree.h"
#include "screens/pedigree/pedigree_tree_screen.h"
#include "screens/pedigree/pedigree_tree_view.h"
#include "screens/pedigree/tree_header_card.h"
#include "support/gtest_qt_printers.h"
#include "support/pedigree_graph_builder.h"
#include "support/ui_fixture.h"
#include "theme/colors.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// The fixture graph: Sire A (M, 1990) and Dam B (F, 1992); Pampa Alta (F,
// 2012, T/E) by Sire A out of Dam B, in the roster with F 0.03 (m1); Tordillo
// (M, 2000, a clone of "Tordillo Original") by Sire A, dam unknown, in the
// roster without F (s1); Foal by Tordillo out of Pampa Alta, not in the
// roster. The table holds Tordillo × Pampa Alta at 0.0625.
struct TreeScreenTest : ::testing::Test
{
    test::UiFixture ui;

    TreeScreenTest() { ui.locale.setLanguage(Language::en); }

    // Gives a pointer into the repository's own roster, as the screen's lists do, so the two can
    // be compared by address. An animal that is in the graph but not in the roster, such as Sire
    // A, gives nullptr.
    const PedigreeRosterEntry *entry(const QString &name) const
    {
        for (const PedigreeRosterEntry &e : ui.repository->pedigreeGraph().roster()) {
            if (e.name == name)
                return &e;
        }
        return nullptr;
    }
};

QString text(const QWidget &root, const QString &name)
{
    const auto *label = root.findChild<QLabel *>(name);
    return label ? label->text() : u"<missing "_s + name + u'>';
}

// A label's text without its markup.
QString plainText(const QWidget &root, const QString &name)
{
    QTextDocument document;
    document.setHtml(text(root, name));
    return document.toPlainText();
}

// In a screen that was not shown, isVisible is false for every child. isVisibleTo asks whether the
// widget would be visible if root were, so it tells hidden parts from the others without opening a
// window.
bool shows(const QWidget &root, const QString &name)
{
    const auto *widget = root.findChild<QWidget *>(name);
    return widget && widget->isVisibleTo(&root);
}

// Reads the page opened last, so one has to have been opened: back() on an empty list is
// undefined. A page of another type gives a single row saying so, which fails the comparison.
QStringList pickerRows(test::RecordingNavigator &navigator)
{
    auto *page = qobject_cast<AnimalSearchPage *>(navigator.pages.back().data());
    QStringList rows;
    if (!page)
        return {u"<no search page>"_s};
    for (int row = 0; row < page->model()->rowCount(); ++row)
        rows << page->model()->index(row).data().toString();
    return rows;
}

TEST_F(TreeScreenTest, PromptUntilAnAnimalIsPickedThenItsHeader)
{
    PedigreeTreeScreen screen(ui.context, false);
    screen.resize(1000, 700);
    EXPECT_EQ(text(screen, u"treePrompt"_s), u"Pick an animal to see its pedigree.");
    EXPECT_TRUE(shows(screen, u"treePrompt"_s));
    EXPECT_FALSE(shows(screen, u"pedigreeTree"_s));
    EXPECT_EQ(screen.rosterByName().size(), 2u);

    screen.pickAnimal(entry(u"Tordillo"_s));
    ASSERT_TRUE(screen.model());
    EXPECT_FALSE(shows(screen, u"treePrompt"_s));
    EXPECT_TRUE(shows(screen, u"pedigreeTree"_s));
    EXPECT_EQ(text(screen, u"treeTitle"_s), u"TORDILLO");
    EXPECT_EQ(text(screen, u"treeSubLine"_s), u"2000  ♂");
    EXPECT_EQ(text(screen, u"cloneLine"_s),
              u"CLONE of Tordillo Original · provisional F (clone = founder pending ADR)");
    // A missing F is not an F of zero: it reads as a dash, has no band label and brings its own
    // note.
    EXPECT_EQ(text(screen, u"fChipValue"_s), u"—");
    EXPECT_FALSE(screen.findChild<QLabel *>(u"fChipBand"_s));
    EXPECT_EQ(text(screen, u"egChipValue"_s), u"1.00");
    EXPECT_EQ(text(screen, u"maxGenChipValue"_s), u"1");
    EXPECT_EQ(text(screen, u"treeNote"_s), u"F — : the pipeline computed no F for this animal.");
    EXPECT_EQ(text(screen, u"treeFooter"_s), u"Pedigree: bb-2024 · F computed upstream (pedigree_pipeline.R)");
    EXPECT_EQ(text(screen, u"noCrosses"_s), u"None within the searched depth.");

    // Parents recorded as unknown on one side: a "—" box for the dam, nothing behind it.
    const auto *tree = screen.findChild<PedigreeTree *>();
    // Slot 2 is Sire A, whose own parents are not recorded, so slot 4 is the unknown parent of a
    // known animal, just as slot 3 is. Slots 6 and 8 would be the sires of the unknown slots 3 and
    // 4, and there the chart leaves the place empty.
    EXPECT_EQ(tree->kindOf(2), PedigreeTree::SlotKind::node);
    EXPECT_EQ(tree->kindOf(3), PedigreeTree::SlotKind::unknownParent);
    EXPECT_EQ(tree->kindOf(4), PedigreeTree::SlotKind::unknownParent);
    EXPECT_EQ(tree->kindOf(6), PedigreeTree::SlotKind::empty);
    EXPECT_EQ(tree->kindOf(8), PedigreeTree::SlotKind::empty);

    // A second pick on the same page has to clear what the first one left, such as the clone line,
    // while the chart widget stays: the pointer taken above is used again below.
    screen.pickAnimal(entry(u"Pampa Alta"_s));
    test::processEvents(); // the previous header goes
    EXPECT_EQ(text(screen, u"treeTitle"_s), u"PAMPA ALTA");
    EXPECT_FALSE(screen.findChild<QLabel *>(u"cloneLine"_s));
    EXPECT_EQ(text(screen, u"fChipValue"_s), u"3.0 %");
    EXPECT_EQ(text(screen, u"fChipBand"_s), u"Low");
    EXPECT_EQ(text(screen, u"treeNote"_s), u"Pedigree F (pedigree_pipeline.R).");
    EXPECT_EQ(tree->infoOf(screen.focalNode()), u"2012 ♀ · T/E");
    EXPECT_EQ(screen.findChild<QWidget *>(u"completeness1"_s)->accessibleName(), u"I · 100 %");
    EXPECT_EQ(screen.findChild<QWidget *>(u"completeness2"_s)->accessibleName(), u"II · 0 %");

    // The language changes in place.
    QLabel *note = screen.findChild<QLabel *>(u"treeNote"_s);
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(note, screen.findChild<QLabel *>(u"treeNote"_s));
    EXPECT_EQ(note->text(), u"F de pedigrí (pedigree_pipeline.R).");
    EXPECT_EQ(text(screen, u"fChipBand"_s), u"Bajo");
    EXPECT_EQ(tree->infoOf(0), u"1990 ♂");
}

TEST(TreeHeader, CompletenessInWholePercentHalvesAwayFromZero)
{
    // Exact halves tell the rounding rules apart: 0.125 is 12.5 %, which becomes 13 here but would
    // be 12 if halves went to the even number. 0.0625 is 6.25 % and goes down to 6. These shares
    // are exact in binary, so no representation error moves them off the half.
    const struct
    {
        int generation;
        double share;
        const char16_t *text;
    } cases[] = {
        {1, 0.5, u"I · 50 %"},    {2, 0.25, u"II · 25 %"},   {3, 0.125, u"III · 13 %"}, {3, 0.375, u"III · 38 %"},
        {4, 0.0625, u"IV · 6 %"}, {4, 0.1875, u"IV · 19 %"}, {4, 0, u"IV · 0 %"},       {4, 1, u"IV · 100 %"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TreeHeaderContent::completenessText(c.generation, c.share), QStringView(c.text)) << c.share;
}

TEST_F(TreeScreenTest, ThePickerOffersTheRosterByName)
{
    PedigreeTreeScreen screen(ui.context, false);
    screen.findChild<AnimalPickerField *>(u"animalPicker"_s)->open();
    EXPECT_EQ(pickerRows(ui.navigator), (QStringList{u"Pampa Alta (2012)"_s, u"Tordillo (2000)"_s}));
}

TEST_F(TreeScreenTest, TappingABoxOpensTheAncestorOnItsOwnPage)
{
    PedigreeTreeScreen screen(ui.context, false);
    screen.resize(1000, 1200);
    screen.show();
    screen.pickAnimal(entry(u"Pampa Alta"_s));
    test::processEvents();
    auto *tree = screen.findChild<PedigreeTree *>();
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->layout().box(2).center());
    ASSERT_EQ(ui.navigator.pages.size(), 1u);
    auto *page = qobject_cast<PedigreeTreeScreen *>(ui.navigator.pages.back().data());
    ASSERT_TRUE(page);
    // Sire A is not in the roster: no F, no EG, no deepest generation.
    EXPECT_EQ(page->focalNode(), 0);
    EXPECT_EQ(text(*page, u"titleLabel"_s), u"Sire A");
    EXPECT_FALSE(page->findChild<AnimalPickerField *>());
    EXPECT_EQ(text(*page, u"treeTitle"_s), u"SIRE A");
    EXPECT_EQ(text(*page, u"fChipValue"_s), u"—");
    EXPECT_EQ(text(*page, u"egChipValue"_s), u"—");
    EXPECT_FALSE(page->findChild<QWidget *>(u"maxGenChip"_s));
    EXPECT_EQ(text(*page, u"treeNote"_s), u"F — : the pipeline computed no F for this animal.");
    // A tap on a heading or between boxes opens nothing; back closes the page.
    QTest::mouseClick(tree, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ui.navigator.pages.size(), 1u);
    page->findChild<QToolButton *>(u"backButton"_s)->click();
    test::processEvents();
    // Running the events lets the closed page be deleted. The navigator keeps its entry for the
    // page, which has turned null by now.
    EXPECT_FALSE(ui.navigator.pages.back());
}

// A narrow window: the chart keeps its columns and scrolls sideways; dragging
// it scrolls and opens nothing, a tap still opens the ancestor.
TEST_F(TreeScreenTest, NarrowWindowScrollsTheChartSideways)
{
    PedigreeTreeScreen screen(ui.context, false);
    screen.resize(420, 1300);
    screen.show();
    screen.pickAnimal(entry(u"Pampa Alta"_s));
    test::processEvents();
    auto *view = screen.findChild<PedigreeTreeView *>();
    auto *tree = view->tree();
    EXPECT_EQ(tree->width(), 660);
    EXPECT_LT(view->viewport()->width(), 420);
    QScrollBar *bar = view->horizontalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // The view is as high as the whole chart plus the scroll bar, so the chart needs no scrolling
    // up or down. The 794 are 26 for the headings and 16 outermost boxes of 48.
    EXPECT_EQ(view->height(), 794 + bar->sizeHint().height());

    // The pointer moves on the screen; the chart moves under it as it scrolls.
    const auto send = [tree](QEvent::Type type, QPointF screenAt, Qt::MouseButtons buttons) {
        // The local position is worked out anew for each event, because the chart may have
        // scrolled under the pointer since the last one. The screen position is the steady one, so
        // the drag below is given as 60 and then 120 pixels from one fixed point.
        QMouseEvent event(type, tree->mapFromGlobal(screenAt), screenAt, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(tree, &event);
    };
    const QPointF start = tree->mapToGlobal(QPointF(tree->layout().box(2).center()));
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start - QPointF(60, 0), Qt::LeftButton);
    send(QEvent::MouseMove, start - QPointF(120, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start - QPointF(120, 0), Qt::NoButton);
    EXPECT_EQ(bar->value(), std::min(120, bar->maximum()));
    EXPECT_TRUE(ui.navigator.pages.empty());

    // Mapped after the drag, so the point allows for the scrolled chart. A press and a release on
    // the same spot, with no move between them, make a tap.
    const QPointF box = tree->mapToGlobal(QPointF(tree->layout().box(3).center()));
    send(QEvent::MouseButtonPress, box, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, box, Qt::NoButton);
    ASSERT_EQ(ui.navigator.pages.size(), 1u);
    EXPECT_EQ(qobject_cast<PedigreeTreeScreen *>(ui.navigator.pages[0].data())->focalNode(), 1); // Dam B
}

TEST_F(TreeScreenTest, ProspectiveFoalOfAPickedPair)
{
    PedigreeTreeScreen screen(ui.context, true);
    screen.resize(1000, 700);
    EXPECT_EQ(text(screen, u"treePrompt"_s), u"Pick a stallion and a mare to see the prospective foal.");
    EXPECT_EQ(screen.stallions(), treeChoices::Entries{entry(u"Tordillo"_s)});
    EXPECT_EQ(screen.mares(), treeChoices::Entries{entry(u"Pampa Alta"_s)});

    screen.pickSire(entry(u"Tordillo"_s));
    EXPECT_FALSE(screen.model());
    screen.pickDam(entry(u"Pampa Alta"_s));
    ASSERT_TRUE(screen.model());
    // 0.0625 is a power of two and exact as a double, so plain equality holds. The chip rounds its
    // 6.25 % up to 6.3.
    EXPECT_EQ(screen.foalF(), 0.0625);
    EXPECT_EQ(text(screen, u"treeTitle"_s), u"TORDILLO  ×  PAMPA ALTA");
    EXPECT_EQ(text(screen, u"treeSubLine"_s), u"Prospective foal");
    EXPECT_EQ(text(screen, u"fChipValue"_s), u"6.3 %");
    EXPECT_EQ(text(screen, u"fChipBand"_s), u"Moderate-high");
    // Tordillo's chip shows 1.00 on his own page, so by the formula in the note below this takes
    // 2.5 for Pampa Alta: 1 + (1.00 + 2.5) / 2 = 2.75.
    EXPECT_EQ(text(screen, u"egChipValue"_s), u"2.75");
    EXPECT_FALSE(screen.findChild<QWidget *>(u"maxGenChip"_s));
    EXPECT_EQ(text(screen, u"treeNote"_s), u"Expected F = sire × dam kinship (R matrix).");
    EXPECT_EQ(text(screen, u"foalEgNote"_s), u"Foal Eq. Gen. = 1 + (EG sire + EG dam) / 2.");
    // The table has a value: nothing computed here.
    EXPECT_FALSE(screen.findChild<QWidget *>(u"computedFNote"_s));

    const auto *tree = screen.findChild<PedigreeTree *>();
    EXPECT_EQ(tree->kindOf(1), PedigreeTree::SlotKind::foal);
    // The foal is no node of the graph. Its parents take slots 2 and 3, so their ancestors sit one
    // generation further back than on the parents' own pages.
    EXPECT_EQ(screen.model()->slot(2), entry(u"Tordillo"_s)->node);
    EXPECT_EQ(screen.model()->slot(3), entry(u"Pampa Alta"_s)->node);
    // Sire A is the sire of both parents.
    ASSERT_EQ(screen.model()->crosses().size(), 1u);
    // Sire A is a grandparent of the foal on both sides, two generations back each way, hence 2x2.
    // Dam B is reached through Pampa Alta alone and makes no cross.
    EXPECT_EQ(screen.model()->crosses()[0].notation(), u"2x2");
    const auto *chip = screen.findChild<QWidget *>(u"crossChip"_s);
    EXPECT_EQ(text(*chip, u"crossName"_s), u"Sire A");
    EXPECT_EQ(text(*chip, u"crossPaths"_s), u"2 paths");
}

// A table without the picked pair: F absent and its note, and under it the F
// computed here (Sire A is the sire of both: 1/8) with the depth and the
// completeness it rests on (5 of the 30 ancestor slots); a picked parent
// without a pair narrows the other list to nothing.
TEST(TreeScreenPairs, PairWithoutAValueInTheTable)
{
    test::UiFixture ui([](test::HerdFixture &herd) {
        // The one pair is mare 0 with stallion 1, Pampa Alta with Other. Tordillo is listed among
        // the stallions but has no value with her.
        herd.files[u"pedigree_crosses.json"_s] = R"({
          "format":"pedigree_crosses/v2","layout":"pairs",
          "mares":[{"id":"m1","name":"Pampa Alta"}],
          "stallions":[{"id":"s1","name":"Tordillo"},{"id":"s9","name":"Other"}],
          "pairs":[[0,1,0.02]]})";
    });
    ui.locale.setLanguage(Language::en);
    PedigreeTreeScreen screen(ui.context, true);
    EXPECT_TRUE(screen.stallions().empty()); // s9 is not in the roster, s1 has no pair
    const auto &roster = ui.repository->pedigreeGraph().roster();
    screen.pickSire(&roster[1]); // Tordillo, picked anyway (an ancestor page could lead here)
    screen.pickDam(&roster[0]);
    ASSERT_TRUE(screen.model());
    // foalF holds the table's value and stays empty although an F is computed below; the computed
    // one appears in its own note, not in the chip.
    EXPECT_EQ(screen.foalF(), std::nullopt);
    EXPECT_EQ(text(screen, u"fChipValue"_s), u"—");
    EXPECT_EQ(text(screen, u"treeNote"_s), u"F — : this pair is not in the pipeline matrix.");
    EXPECT_TRUE(screen.mares().empty());
    // The one path, Tordillo, Sire A, Pampa Alta, has three animals, so F is 1/2 to the third
    // power, 0.125.
    EXPECT_EQ(plainText(screen, u"computedFLine"_s), u"Computed here from the recorded pedigree: F = 12.5 %");
    // Known are both parents and 3 of the 4 grandparents, with Sire A counted once on each side,
    // and nobody behind them: 5 of 30 is 16.7 %, shown as 17.
    EXPECT_EQ(text(screen, u"computedFBasis"_s),
              u"It rests on a pedigree 2 generations deep, its first four generations 17 % complete.");
    // The value wears the colour of its band, as the table's F would.
    EXPECT_TRUE(text(screen, u"computedFLine"_s).contains(palette::css(PedigreeFScale::band(0.125).color)));

    // The language changes in place.
    QLabel *line = screen.findChild<QLabel *>(u"computedFLine"_s);
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(line, screen.findChild<QLabel *>(u"computedFLine"_s));
    EXPECT_EQ(plainText(screen, u"computedFLine"_s), u"Calculado aquí desde el pedigrí registrado: F = 12.5 %");
    EXPECT_EQ(text(screen, u"computedFBasis"_s),
              u"Se apoya en un pedigrí de 2 generaciones de profundidad, con sus "
              u"cuatro primeras generaciones completas en un 17 %.");
    EXPECT_EQ(text(screen, u"treeNote"_s), u"F — : el par no está en la matriz del pipeline.");
}

// Parents whose recorded pedigree loops back on itself: the page still shows
// the pair with the pipeline's note, and no computed F.
TEST(TreeScreenPairs, PedigreeLoopComputesNothing)
{
    test::GraphBuilder g;
    const int a = g.add(u"Loop A"_s, -1, -1, u'M');
    const int b = g.add(u"Loop B"_s, a, -1, u'F');
    // add can name only animals that exist already, so the loop is closed afterwards: A is by B,
    // and B is by A. Following the sires upwards without a limit would not end.
    g.setSire(a, b);
    g.addRoster(a);
    g.addRoster(b);
    const QByteArray json = test::toJson(g.build());
    test::UiFixture ui([&json](test::HerdFixture &herd) { herd.files[u"pedigree_graph.json"_s] = json; });
    ui.locale.setLanguage(Language::en);
    PedigreeTreeScreen screen(ui.context, true);
    const auto &roster = ui.repository->pedigreeGraph().roster();
    screen.pickSire(&roster[0]);
    screen.pickDam(&roster[1]);
    ASSERT_TRUE(screen.model());
    EXPECT_EQ(text(screen, u"treeNote"_s), u"F — : this pair is not in the pipeline matrix.");
    EXPECT_FALSE(screen.findChild<QWidget *>(u"computedFNote"_s));
}

// The basis line counts the known ancestors of generations 1 to 4 together
// (2 + 4 + 8 + 16 slots) and says "generation" for a depth of one.
TEST(ComputedFNote, BasisTextWeighsTheGenerationsBySlots)
{
    // In the first case 2 + 4 + 0.875 × 8 + 0.8125 × 16 = 26 of 30 slots are known, 87 %; a plain
    // mean of the four shares would give 92. In the same way two known parents are 2 of 30, 7 %
    // and not 25, and one known parent is 1 of 30, 3 %. The depth has no part in the percentage.
    const struct
    {
        int depth;
        std::array<double, 4> completeness;
        Language language;
        const char16_t *text;
    } cases[] = {
        {9,
         {1, 1, 0.875, 0.8125},
         Language::en,
         u"It rests on a pedigree 9 generations deep, its first four generations 87 % complete."},
        {1,
         {1, 0, 0, 0},
         Language::en,
         u"It rests on a pedigree 1 generation deep, its first four generations 7 % complete."},
        {1,
         {0.5, 0, 0, 0},
         Language::es,
         u"Se apoya en un pedigrí de 1 generación de profundidad, con sus cuatro primeras generaciones completas en un "
         u"3 %."},
        {4,
         {1, 1, 1, 1},
         Language::es,
         u"Se apoya en un pedigrí de 4 generaciones de profundidad, con sus cuatro primeras generaciones completas en "
         u"un 100 %."},
    };
    for (const auto &c : cases) {
        PedigreeBasis basis;
        basis.depth = c.depth;
        basis.completenessByGen = c.completeness;
        EXPECT_EQ(computedFNote::basisText(c.language, basis), QStringView(c.text)) << c.depth;
    }
}

// Seven direct crosses: six chips and "Show all 7"; every new pick collapses
// the list again.
TEST(TreeScreenCrosses, SevenCrossesCollapseOnEveryRebuild)
{
    test::GraphBuilder g;
    std::array<int, 8> x{};
    for (int i = 0; i < 8; ++i)
        x[std::size_t(i)] = g.add(u"X%1"_s.arg(i + 1), -1, -1, i % 2 ? u'F' : u'M');
    const int y8 = g.add(u"Y8"_s, -1, -1, u'F');
    // Folds eight ancestors into one parent: entries 0 and 1 are the sire and dam of gp0, 2 and 3
    // those of gp1, and so on; the four gp give s and d, and these give the parent. The neighbours
    // in above therefore have to be male, then female. The prefix marks the animals in between,
    // which are new nodes on each call, so two parents share nothing but what their above lists
    // share.
    const auto parent = [&g](const QString &prefix, std::array<int, 8> above, QChar sex) {
        std::array<int, 4> gp{};
        for (int i = 0; i < 4; ++i)
            gp[std::size_t(i)] = g.add(prefix + u"gp%1"_s.arg(i), above[2 * i], above[2 * i + 1]);
        return g.add(prefix, g.add(prefix + u"s"_s, gp[0], gp[1]), g.add(prefix + u"d"_s, gp[2], gp[3]), sex);
    };
    const int sire = parent(u"S"_s, x, u'M');
    // The last place goes to Y8 instead of X8, which leaves X1 to X7 on both sides: seven crosses.
    const int dam = parent(u"D"_s, {x[0], x[1], x[2], x[3], x[4], x[5], x[6], y8}, u'F');
    const int foal = g.add(u"Inbred Foal"_s, sire, dam, u'F');
    // A full sibling of the first foal, so the second pick brings the same seven crosses, and six
    // visible chips can only mean that the list was collapsed again.
    const int other = g.add(u"Other Foal"_s, sire, dam, u'M');
    g.addRoster(foal, 0.11);
    g.addRoster(other, 0.11);
    const QByteArray json = test::toJson(g.build());
    test::UiFixture ui([&json](test::HerdFixture &herd) { herd.files[u"pedigree_graph.json"_s] = json; });
    ui.locale.setLanguage(Language::en);
    PedigreeTreeScreen screen(ui.context, false);
    screen.resize(1000, 700);

    // The card is found anew at each use, because a pick can replace it and a stored pointer would
    // then dangle.
    const auto card = [&screen] { return screen.findChild<CrossesCard *>(); };
    const auto button = [&card] { return card()->findChild<QAbstractButton *>(u"showAllCrosses"_s); };
    screen.pickAnimal(&ui.repository->pedigreeGraph().roster()[0]);
    test::processEvents();
    EXPECT_EQ(screen.model()->crosses().size(), 7u);
    EXPECT_EQ(card()->visibleChipCount(), 6);
    EXPECT_EQ(button()->text(), u"Show all 7");
    button()->click();
    EXPECT_EQ(card()->visibleChipCount(), 7);
    EXPECT_EQ(button()->text(), u"Show fewer");
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(button()->text(), u"Ver menos");
    // Markers on the first five; the sixth and seventh wear the neutral one.
    QStringList letters;
    for (const auto *marker : card()->findChildren<Marker *>())
        letters << marker->letter();
    EXPECT_EQ(letters, (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"·"_s, u"·"_s}));
    // The count is 0 because X1 to X7 have no recorded parents, so no further common ancestor
    // stands behind a listed cross.
    EXPECT_EQ(text(*card(), u"crossesNote"_s),
              u"La notación ubica al ancestro (padres = 1); F es la medida cuantitativa. 0 ancestro(s) comunes "
              u"derivados de un cruce listado: incluidos en F, no listados.");

    screen.pickAnimal(&ui.repository->pedigreeGraph().roster()[1]);
    test::processEvents();
    EXPECT_EQ(card()->visibleChipCount(), 6);
    EXPECT_EQ(button()->text(), u"Ver los 7");
}

TEST(TreeScreenBadData, NoGraphShowsItsMessage)
{
    test::UiFixture ui([](test::HerdFixture &herd) { herd.files.remove(u"pedigree_graph.json"_s); });
    ui.locale.setLanguage(Language::en);
    // Both modes fall back to the message and leave out the pickers, which would have no roster to
    // offer.
    for (const bool prospective : {false, true}) {
        PedigreeTreeScreen screen(ui.context, prospective);
        EXPECT_EQ(text(screen, u"noPedigreeGraph"_s), u"No pedigree graph for this breeder.");
        EXPECT_FALSE(screen.findChild<AnimalPickerField *>());
    }
}

// Bad data that makes animals their own ancestors: the page opens, builds and
// paints without hanging.
TEST(TreeScreenBadData, PedigreeLoopStillDraws)
{
    test::GraphBuilder g;
    const int a = g.add(u"Loop A"_s, -1, -1, u'M');
    const int b = g.add(u"Loop B"_s, a, -1, u'F');
    g.setSire(a, b);
    const int foal = g.add(u"Loop Foal"_s, a, b, u'M');
    g.addRoster(foal);
    const QByteArray json = test::toJson(g.build());
    test::UiFixture ui([&json](test::HerdFixture &herd) { herd.files[u"pedigree_graph.json"_s] = json; });
    PedigreeTreeScreen screen(ui.context, false);
    screen.resize(1000, 700);
    screen.pickAnimal(&ui.repository->pedigreeGraph().roster()[0]);
    ASSERT_TRUE(screen.model());
    // A and B alternate as far as the chart goes, one known parent each.
    EXPECT_EQ(screen.model()->completeness(), (std::array<double, 4>{1, 0.5, 0.25, 0.125}));
    // The sires run A in slot 2, B in 4, A in 8 and B in 16, so slots 4 and 16 hold the same node.
    // The dam's side alternates likewise, which makes two known ancestors per generation: 2 of 2,
    // 2 of 4, 2 of 8 and 2 of 16.
    EXPECT_EQ(screen.model()->slot(16), screen.model()->slot(4));
    EXPECT_FALSE(screen.findChild<PedigreeTree *>()->grab().isNull());
}

TEST(TreeScreenBadData, CloneWithoutAKnownFounder)
{
    test::UiFixture ui([](test::HerdFixture &herd) {
        // Takes the founder's name out of the fixture's JSON and leaves the clone mark. The text
        // has to match the fixture's exactly: otherwise nothing is replaced and the clone line
        // still names the founder.
        herd.files[u"pedigree_graph.json"_s].replace(R"("founder":{"3":"Tordillo Original"},)", "");
    });
    ui.locale.setLanguage(Language::en);
    // The third argument opens the page on a node of the graph without a pick; node 3 is Tordillo.
    PedigreeTreeScreen screen(ui.context, false, 3);
    EXPECT_EQ(text(screen, u"cloneLine"_s), u"CLONE · provisional F (clone = founder pending ADR)");
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(text(screen, u"cloneLine"_s), u"CLON · F provisional (clon = fundadora pendiente de ADR)");
    EXPECT_EQ(screen.findChild<PedigreeTree *>()->infoOf(3), u"2000 ♂ · CLON");
}

} // namespace
} // namespace sorvane
