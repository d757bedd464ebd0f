/*
 * Drives the cross screen over a test herd in which the pair table, the breed records, the careers
 * and the pedigree graph do not all know the same animals. pairHerd writes the herd's files, and
 * the tests then choose horses through the screen's methods, the recorded search page or the
 * simulate button. Results are read back from child widgets by object name, so those names are
 * part of what is tested. A changed choice or a new simulation can replace widgets, so queued
 * events are let run and the widgets are looked up again.
 */
#include "controls/animal_picker_field.h"
#include "controls/animal_search_page.h"
#include "controls/badges.h"
#include "controls/chips.h"
#include "controls/sibling_stats_card.h"
#include "data/horse_repository.h"
#include "screens/pedigree/pedigree_cross_screen.h"
#include "support/gtest_qt_printers.h"
#include "support/pedigree_graph_builder.h"
#include "support/ui_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// Mares Luna, Brisa and Alba, stallions Sol and Viento. The table pairs Sol
// with Luna (0.07) and Brisa (0.10), Viento with Brisa (0.02); Alba has no
// pair. Sol's career is under the table's identifier s1; Luna's only under
// her genotyped record's id; Brisa has none. The pedigree graph: Sol and
// Viento by Old Sire, out of Dam One and Dam Two; Luna by Sol out of Dam Two,
// so Viento × Luna share Dam Two (1/8) and Old Sire (1/16): F = 3/16.
void pairHerd(test::HerdFixture &herd)
{
    // A node has to be added before its number can serve as a parent, so the order runs from the
    // oldest generation down; -1 stands for an unknown parent. Brisa and Alba get no node, so a
    // pair with Alba has no computed F.
    test::GraphBuilder g;
    const int oldSire = g.add(u"Old Sire"_s, -1, -1, u'M');
    const int damOne = g.add(u"Dam One"_s, -1, -1, u'F');
    const int damTwo = g.add(u"Dam Two"_s, -1, -1, u'F');
    const int sol = g.add(u"Sol"_s, oldSire, damOne, u'M');
    const int viento = g.add(u"Viento"_s, oldSire, damTwo, u'M');
    const int luna = g.add(u"Luna"_s, sol, damTwo, u'F');
    for (const int node : {sol, viento, luna})
        g.addRoster(node);
    herd.files[u"pedigree_graph.json"_s] = test::toJson(g.build());
    // The sexes come in two spellings, F and mare, M and stallion, and both have to be understood.
    // Foal of Sol names its parents, which makes the one registered offspring of Sol × Luna. It
    // has no place in the pair table, so it is offered as a stallion when that table is empty and
    // not otherwise.
    herd.files[u"breed.json"_s] = R"([{"prefix":"P","sires":[],"dams":[],"horses":[
      {"id":"luna","name":"Luna","sex":"F","birthYear":2010},
      {"id":"brisa","name":"Brisa","sex":"mare"},
      {"id":"alba","name":"Alba","sex":"F"},
      {"id":"sol","name":"Sol","sex":"M"},
      {"id":"viento","name":"Viento","sex":"stallion"},
      {"id":"foal","name":"Foal of Sol","sex":"M","sire":"Sol","dam":"Luna"}]}])";
    // Luna's genotyped record has the id luna_g while her breed record has luna, so her badge and
    // her "Genotyped" chip depend on joining the two by the name they share.
    herd.files[u"horses.json"_s] =
        R"([{"id":"luna_g","name":"Luna","sex":"mare","mstn":"fondista"},{"id":"x","name":"X","sex":"stallion"}])";
    herd.files[u"careers.json"_s] =
        R"({"s1":{"ps":55,"tcs":71.25,"maxRiderHcp":8},"m3":{"nMatches":3},"luna_g":{"ps":30}})";
    // A pair is mare index, stallion index, F: [1,0,0.10] is Brisa with Sol. Read the other way
    // round it would be Viento with Luna, the very combination the tests need to be absent.
    herd.files[u"pedigree_crosses.json"_s] = R"({"format":"pedigree_crosses/v2","layout":"pairs",
      "mares":[{"id":"m1","name":"Luna"},{"id":"m2","name":"Brisa"},{"id":"m3","name":"Alba"}],
      "stallions":[{"id":"s1","name":"Sol"},{"id":"s2","name":"Viento"}],
      "pairs":[[0,0,0.07],[1,0,0.10],[1,1,0.02]]})";
}

struct CrossScreenTest : ::testing::Test
{
    // Declared before the screen, which is built from its context and has to be destroyed first.
    test::UiFixture ui{pairHerd};
    PedigreeCrossScreen screen{ui.context};

    CrossScreenTest()
    {
        ui.locale.setLanguage(Language::en);
        screen.resize(900, 1400);
    }

    // Gives nullptr for a name that no breed record has. The screen takes nullptr as "no choice",
    // so a misspelt name clears a choice instead of failing by itself.
    const BreedHorse *horse(const QString &name) const
    {
        for (const BreedHorse *h : ui.repository->allBreedHorses()) {
            if (h->name == name)
                return h;
        }
        return nullptr;
    }
    QPushButton *simulateButton() const { return screen.findChild<QPushButton *>(u"simulateButton"_s); }
};

QStringList names(const std::vector<const BreedHorse *> &horses)
{
    QStringList list;
    for (const BreedHorse *h : horses)
        list << h->name;
    return list;
}

// An absent label yields a text with its name in it, so the comparison fails readably instead of
// dereferencing null. The search covers all descendants of root; both parents' tiles use the same
// label names, so a tile is passed to read one parent's figures.
QString text(const QWidget &root, const QString &name)
{
    const auto *label = root.findChild<QLabel *>(name);
    return label ? label->text() : u"<missing "_s + name + u'>';
}

QString plainText(const QWidget &root, const QString &name)
{
    QTextDocument document;
    document.setHtml(text(root, name));
    return document.toPlainText();
}

TEST_F(CrossScreenTest, AChoiceNarrowsTheOtherListAndDropsAPartnerWithoutAValue)
{
    const struct
    {
        const char *what;
        const char16_t *mare; // nullptr: none
        const char16_t *stallion;
        QStringList mares;
        QStringList stallions;
    } steps[] = {
        {"nothing chosen", nullptr, nullptr, {u"Brisa"_s, u"Luna"_s}, {u"Sol"_s, u"Viento"_s}},
        {"Viento", nullptr, u"Viento", {u"Brisa"_s}, {u"Sol"_s, u"Viento"_s}},
        {"Viento and Brisa", u"Brisa", u"Viento", {u"Brisa"_s}, {u"Sol"_s, u"Viento"_s}},
    };
    // One screen goes through all the steps, so a step starts from the choices of the one before.
    // Viento alone narrows the mares to Brisa, his one partner in the table, and leaves both
    // stallions on offer. Brisa has a value with both, so choosing her removes neither.
    for (const auto &step : steps) {
        if (step.stallion)
            screen.onStallionChanged(horse(QString::fromUtf16(step.stallion)));
        if (step.mare)
            screen.onMareChanged(horse(QString::fromUtf16(step.mare)));
        EXPECT_EQ(names(screen.mares()), step.mares) << step.what;
        EXPECT_EQ(names(screen.stallions()), step.stallions) << step.what;
    }
    EXPECT_TRUE(simulateButton()->isEnabled());
    // Luna has no value with Viento: choosing her drops him.
    screen.onMareChanged(horse(u"Luna"_s));
    EXPECT_EQ(screen.mare(), horse(u"Luna"_s));
    EXPECT_EQ(screen.stallion(), nullptr);
    EXPECT_EQ(names(screen.stallions()), QStringList{u"Sol"_s});
    EXPECT_FALSE(simulateButton()->isEnabled());
    // And the mirror image: Viento drops Luna.
    screen.onStallionChanged(horse(u"Viento"_s));
    EXPECT_EQ(screen.mare(), nullptr);
}

TEST_F(CrossScreenTest, ThePickersShowTheGenotypedBadge)
{
    screen.findChild<AnimalPickerField *>(u"marePicker"_s)->open();
    auto *page = qobject_cast<AnimalSearchPage *>(ui.navigator.pages.back().data());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->model()->rowCount(), 2);
    EXPECT_EQ(page->model()->index(1).data().toString(), u"Luna");
    EXPECT_EQ(page->model()->index(1).data(AnimalListModel::kBadgeRole).toStringList().value(0), u"G");
    EXPECT_TRUE(page->model()->index(0).data(AnimalListModel::kBadgeRole).isNull());
    emit page->picked(1);
    EXPECT_EQ(screen.mare(), horse(u"Luna"_s));
}

TEST_F(CrossScreenTest, SimulatedPairShowsFTilesAndSiblings)
{
    const struct
    {
        const char16_t *mare;
        const char16_t *value;
        const char16_t *band;
        quint32 color;
    } cases[] = {
        {u"Luna", u"7.0%", u"Moderate-high", 0xFFFF8F00},
        {u"Brisa", u"10.0%", u"High", 0xFFE65100},
    };
    for (const auto &c : cases) {
        screen.onStallionChanged(nullptr);
        screen.onMareChanged(horse(QString::fromUtf16(c.mare)));
        screen.onStallionChanged(horse(u"Sol"_s));
        EXPECT_FALSE(screen.findChild<QWidget *>(u"resultCard"_s));
        simulateButton()->click();
        test::processEvents();
        ASSERT_TRUE(screen.result());
        EXPECT_EQ(text(screen, u"expectedF"_s), QStringView(c.value));
        auto *band = screen.findChild<Chip *>(u"riskChip"_s);
        EXPECT_EQ(band->text(), QStringView(c.band));
    }
    // The stallion's career under s1; the mare has none under m2 but her chip
    // still reads her genomic record (Brisa: none).
    const QWidget *stallion = screen.findChild<QWidget *>(u"stallionTile"_s);
    EXPECT_EQ(text(*stallion, u"parentPs"_s), u"PS 55");
    EXPECT_EQ(text(*stallion, u"parentTcs"_s), u"TCS 71.3");
    EXPECT_EQ(text(*stallion, u"parentHcp"_s), u"Max rider HCP 8");
    const QWidget *mare = screen.findChild<QWidget *>(u"mareTile"_s);
    EXPECT_EQ(text(*mare, u"noCareer"_s), u"No data available");
    EXPECT_EQ(mare->findChild<ConfidenceChip *>()->text(), u"Pedigree only");
    EXPECT_TRUE(screen.findChild<SiblingStatsCard *>());

    // Sol has a value with Luna too and stays chosen, so the button can be clicked again without
    // another choice of stallion. Until then the result of Sol × Brisa has to be gone.
    screen.onMareChanged(horse(u"Luna"_s));
    test::processEvents();
    EXPECT_FALSE(screen.isSimulated());
    EXPECT_FALSE(screen.findChild<QWidget *>(u"resultCard"_s));
    EXPECT_FALSE(screen.findChild<SiblingStatsCard *>());
    simulateButton()->click();
    test::processEvents();
    const QWidget *luna = screen.findChild<QWidget *>(u"mareTile"_s);
    EXPECT_EQ(luna->findChild<ConfidenceChip *>()->text(), u"Genotyped");
    EXPECT_EQ(text(*luna, u"parentPs"_s), u"PS 30");
    EXPECT_FALSE(luna->findChild<QLabel *>(u"parentTcs"_s));
    EXPECT_FALSE(luna->findChild<QLabel *>(u"parentHcp"_s));
    // Sol × Luna already have one foal.
    EXPECT_EQ(text(*screen.findChild<SiblingStatsCard *>(), u"siblingStatsCount"_s), u"1 registered offspring");
    // The table has the pair's value: nothing computed here.
    EXPECT_FALSE(screen.findChild<QWidget *>(u"computedFNote"_s));
}

TEST_F(CrossScreenTest, APairWithoutAValueShowsTheNoDataCard)
{
    // Choosing these two one after the other would drop the first, as the table has no value for
    // them. showPair sets both and simulates at once, so the pair counts as simulated although it
    // has no result.
    screen.showPair(horse(u"Luna"_s), horse(u"Viento"_s));
    test::processEvents();
    EXPECT_TRUE(screen.isSimulated());
    EXPECT_FALSE(screen.result());
    const QWidget *card = screen.findChild<QWidget *>(u"noPairData"_s);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->findChildren<QLabel *>().size() >= 2);
    EXPECT_TRUE(screen.findChild<SiblingStatsCard *>());
    ui.locale.setLanguage(Language::es);
    QStringList shown;
    for (const QLabel *label : card->findChildren<QLabel *>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(u"Aún no hay datos de cruce por pedigrí para esta combinación."_s))
        << shown.join(u'|').toStdString();
}

// The pair the table leaves out gets the F computed here inside the no-data
// card, which keeps its text; the lines follow the language in place.
TEST_F(CrossScreenTest, APairWithoutAValueShowsTheFComputedHere)
{
    screen.showPair(horse(u"Luna"_s), horse(u"Viento"_s));
    test::processEvents();
    const QWidget *card = screen.findChild<QWidget *>(u"noPairData"_s);
    ASSERT_TRUE(card);
    EXPECT_EQ(plainText(*card, u"computedFLine"_s), u"Computed here from the recorded pedigree: F = 18.8 %");
    // The foal has 2 + 4 + 8 + 16 = 30 ancestor slots in four generations. Known are 2 parents, 4
    // grandparents and the 2 parents of Sol: 8 of 30 is 26.7 %, shown as 27. The deepest line is
    // Luna, Sol, Old Sire, three generations.
    EXPECT_EQ(text(*card, u"computedFBasis"_s),
              u"It rests on a pedigree 3 generations deep, its first four generations 27 % complete.");
    QLabel *line = card->findChild<QLabel *>(u"computedFLine"_s);
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(line, card->findChild<QLabel *>(u"computedFLine"_s));
    EXPECT_EQ(plainText(*card, u"computedFLine"_s), u"Calculado aquí desde el pedigrí registrado: F = 18.8 %");
    EXPECT_EQ(text(*card, u"computedFBasis"_s),
              u"Se apoya en un pedigrí de 3 generaciones de profundidad, con sus "
              u"cuatro primeras generaciones completas en un 27 %.");

    // A mare the pedigree graph does not know: the card alone.
    screen.showPair(horse(u"Alba"_s), horse(u"Viento"_s));
    test::processEvents();
    ASSERT_TRUE(screen.findChild<QWidget *>(u"noPairData"_s));
    EXPECT_FALSE(screen.findChild<QWidget *>(u"computedFNote"_s));
}

// With a table without pairs every breed record is offered, both can be
// chosen, and the result says the pipeline has not run.
TEST(CrossScreenWithoutPairs, BothChoicesStayAndThePipelineCardShows)
{
    test::UiFixture ui([](test::HerdFixture &herd) {
        pairHerd(herd);
        herd.files[u"pedigree_crosses.json"_s] =
            R"({"format":"pedigree_crosses/v2","layout":"pairs","mares":[],"stallions":[],"pairs":[]})";
    });
    ui.locale.setLanguage(Language::en);
    PedigreeCrossScreen screen(ui.context);
    // With no pairs to narrow by, the sex in the breed records decides the lists. X has a
    // genotyped record but no breed record and is in neither.
    EXPECT_EQ(names(screen.mares()), (QStringList{u"Alba"_s, u"Brisa"_s, u"Luna"_s}));
    EXPECT_EQ(names(screen.stallions()), (QStringList{u"Foal of Sol"_s, u"Sol"_s, u"Viento"_s}));
    screen.onMareChanged(screen.mares()[0]);
    // Read after Alba is chosen: a list narrowed to her partners would be empty here. Index 1 is
    // Sol, who follows the foal in name order.
    screen.onStallionChanged(screen.stallions()[1]);
    EXPECT_TRUE(screen.mare());
    EXPECT_TRUE(screen.findChild<QPushButton *>(u"simulateButton"_s)->isEnabled());
    screen.simulate();
    test::processEvents();
    const QWidget *card = screen.findChild<QWidget *>(u"pipelineNotRun"_s);
    ASSERT_TRUE(card);
    QStringList shown;
    for (const QLabel *label : card->findChildren<QLabel *>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(u"Pedigree pipeline hasn't been run for this breeder yet."_s));
}

} // namespace
} // namespace sorvane
