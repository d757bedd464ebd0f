/*
 * Drives the whole ranking screen on a small herd written as JSON and checks what the user would
 * see. RankingUi builds the screen; the tests then change the query through setters, drop-downs,
 * typed keys or clicks, and read back the query, the model's rows, the visible widgets and the
 * pages, sheets and cart entries that result. Clicks take their points from the delegate's layout,
 * so they follow the tile's geometry. Expected names and counts come from kBreed, so a change to
 * that data has to be carried through the tests.
 */
#include "controls/bottom_sheet.h"
#include "l10n/glossary.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "screens/rankings/rank_tile_delegate.h"
#include "screens/rankings/ranking_list_model.h"
#include "screens/rankings/ranking_screen.h"
#include "screens/rankings/sex_selector.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Four horses (one without PS), three sires and a dam; Sol's offspring are one
// known breed horse (Alba) and one the herd does not know (Desconocido).
constexpr const char *kBreed = R"([{"prefix":"A","horses":[
  {"id":"h1","name":"Alba","sex":"F","birthYear":2010,"sire":"Sol","dam":"Luna",
   "career":{"ps":72,"maxClassCode":"TC","nMatches":40,"tcs":61.5,"tcsMatches":2,"tcsFewMatches":true,"tcsTop10":true,"nAwards":3}},
  {"id":"h2","name":"Brisa","career":{"ps":40,"maxClassCode":"LG","nMatches":5}},
  {"id":"h3","name":"Cometa","career":{"nMatches":3}},
  {"id":"h4","name":"Duende","career":{"ps":0}}],
 "sires":[
  {"name":"Sol","nOffspring":8,"tcOffspring":2,"totalOffspringMatches":120,"offspringMeanPs":45.5,"nOffspringWithPs":6,
   "offspring":[{"name":"Desconocido","maxClassCode":"AHG","nMatches":12,"birthYear":2012,"careerSeasons":2},
                {"name":"Alba","maxClassCode":"TC","nMatches":40,"birthYear":2010,"tcEver":true,"maxRiderHcp":8,"careerSeasons":5}]},
  {"name":"Viento","nOffspring":3,"offspringMeanPs":30,"nOffspringWithPs":2,"offspring":[{"name":"V1","birthYear":2004}]},
  {"name":"Nube","nOffspring":0,"offspring":[]}],
 "dams":[
  {"name":"Luna","nOffspring":4,"tcOffspring":1,"offspringMeanPs":50,"nOffspringWithPs":4,
   "offspring":[{"name":"Alba","maxClassCode":"TC","birthYear":2010,"careerSeasons":3}]}]}])";

// Member order matters: the screen is built from ui.context, and members are destroyed in reverse
// order, so screen goes before ui. Declaring screen first would leave it alive after the fixture
// it works with.
struct RankingUi
{
    // The lambda refers to the parameter breed, so the fixture may run it only while this
    // constructor is running.
    explicit RankingUi(QByteArray breed = kBreed)
        : ui([&breed](test::HerdFixture &herd) { herd.files[QStringLiteral("breed.json")] = breed; })
    {
        // English is set before the screen exists, so the expected texts do not hang on the
        // fixture's default language.
        ui.locale.setLanguage(Language::en);
        screen = std::make_unique<RankingScreen>(ui.context);
        screen->resize(1000, 900);
        screen->show();
        test::processEvents();
    }
    template<class T>
    T *child(const char *name) const
    {
        // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A wrong
        // object name is therefore reported, and the caller still receives null.
        T *found = screen->findChild<T *>(QLatin1StringView(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QStringList names() const
    {
        QStringList out;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            out << screen->model()->entryAt(row).name;
        return out;
    }
    QString coverage() const { return child<QLabel>("rankingCoverageText")->text(); }
    QStringList measureItems() const
    {
        QStringList out;
        auto *box = child<QComboBox>("rankingMeasure");
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // Gives -1 when the name is not in the list, so callers check the row before they use it.
    int rowOf(const QString &name) const { return int(names().indexOf(name)); }
    // Clicks a point of a tile given in the tile's own coordinates.
    void click(int row, QPoint inTile) const
    {
        QListView *list = screen->list();
        // Scrolling moves the rows, so the rectangle is read only after the list has scrolled and
        // handled its events. visualRect is in viewport coordinates, which is why the click goes
        // to the viewport and not to the list itself.
        list->scrollTo(screen->model()->index(row));
        test::processEvents();
        const QRect tile = screen->delegate()->tileRect(list->visualRect(screen->model()->index(row)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, tile.topLeft() + inTile);
        test::processEvents();
    }

    test::UiFixture ui;
    std::unique_ptr<RankingScreen> screen;
};

// Cometa has no "ps" in kBreed and Duende has 0, which gives 3 ranked of 4 and one without a
// value. The sex and minimum controls start hidden although the query already holds values for
// both.
TEST(RankingScreen, StartsWithPerformanceScoreAndHonestCounts)
{
    RankingUi r;
    EXPECT_EQ(r.screen->domain(), RankingDomain::performance);
    const RankingQuery &q = r.screen->query();
    EXPECT_EQ(q.metric, RankingMetric::ps);
    EXPECT_EQ(q.minOffspring, 5);
    EXPECT_EQ(q.progenySex, ProgenySex::sires);
    EXPECT_EQ(q.limit, 50);
    EXPECT_TRUE(q.nameFilter.isEmpty());
    EXPECT_EQ(r.names(), (QStringList{"Alba", "Brisa", "Duende"})) << "a PS of 0 is a value; no PS is not";
    EXPECT_EQ(r.coverage(), u"3 of 4 ranked in HD — 1 without a value");
    EXPECT_EQ(r.child<QComboBox>("rankingFamily")->currentText(), u"Performance");
    EXPECT_EQ(r.measureItems(),
              (QStringList{"Performance Score", "Triple Crown Score", "Highest class", "Matches", "Elite matches",
                           "Career consistency"}));
    EXPECT_TRUE(r.child<QWidget>("glossary_PS")->isVisible());
    EXPECT_FALSE(r.child<QWidget>("rankingSex")->isVisible());
    EXPECT_FALSE(r.child<QWidget>("rankingMinN")->isVisible());
    EXPECT_FALSE(r.child<QWidget>("rankingCoverageIcon")->isVisible());
    // From here on the tester watches the model's signals and aborts the run on an inconsistent
    // one. The three changes shrink the list to Brisa, the only ranked name with an "r", then to
    // nothing, since neither Sol nor Viento has one, and then fill it again.
    QAbstractItemModelTester tester(r.screen->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    r.screen->setSearchText(QStringLiteral("r"));
    r.screen->setFamily(RankingDomain::progeny);
    r.screen->setSearchText(QString());
}

TEST(RankingScreen, ChoosingAFamilySelectsItsFirstMeasure)
{
    RankingUi r;
    // These three values differ from the defaults (sires, 5, no filter), so a family change that
    // reset them would be noticed below.
    r.screen->setSex(ProgenySex::dams);
    r.screen->setMinOffspring(10);
    r.screen->setSearchText(QStringLiteral("a"));
    const struct
    {
        RankingDomain family;
        RankingMetric metricBefore;
        RankingMetric first;
        const char16_t *measureShown;
    } cases[] = {
        {RankingDomain::progeny, RankingMetric::tcs, RankingMetric::nOffspring, u"Recorded progeny"},
        {RankingDomain::awards, RankingMetric::tcRate, RankingMetric::awards, u"Awards"},
        // Back to progeny: its first measure, not the one used before.
        {RankingDomain::progeny, RankingMetric::bppWins, RankingMetric::nOffspring, u"Recorded progeny"},
        {RankingDomain::performance, RankingMetric::meanOffspringPs, RankingMetric::ps, u"Performance Score"},
    };
    for (const auto &c : cases) {
        r.screen->setMetric(c.metricBefore);
        // The family drop-down reports the choice as the user makes it.
        auto *family = r.child<QComboBox>("rankingFamily");
        // QComboBox signals a change only when the index really changes. Each row first sets a
        // metric from another family, which also moves the family drop-down, so this call is a
        // real change.
        family->setCurrentIndex(family->findData(int(c.family)));
        EXPECT_EQ(r.screen->domain(), c.family);
        EXPECT_EQ(r.screen->query().metric, c.first);
        EXPECT_EQ(r.child<QComboBox>("rankingMeasure")->currentText(), QStringView(c.measureShown));
        // Sex, minimum n and the search stay as they were.
        EXPECT_EQ(r.screen->query().progenySex, ProgenySex::dams);
        EXPECT_EQ(r.screen->query().minOffspring, 10);
        EXPECT_EQ(r.screen->query().nameFilter, u"a");
        EXPECT_EQ(r.child<QLineEdit>("rankingSearch")->text(), u"a");
    }
}

// The selector shows a sex that can differ from the one in the query. For counts the screen
// displays and ranks sires, but the query keeps Both, so the choice comes back when a measure that
// can pool is picked. Segment 0 is sires, 1 dams and 2 both.
TEST(RankingScreen, BothStaysInTheQueryButReadsAsSiresWhereCountsCannotPool)
{
    RankingUi r;
    auto *measure = r.child<QComboBox>("rankingMeasure");
    auto *sex = r.child<SexSelector>("rankingSex");
    auto *note = r.child<QLabel>("rankingWithinSexNote");
    r.screen->setFamily(RankingDomain::progeny);
    r.screen->setMetric(RankingMetric::meanOffspringPs);
    r.screen->setMinOffspring(1);
    sex->setSelected(2);
    EXPECT_EQ(r.screen->query().progenySex, ProgenySex::both);
    EXPECT_EQ(r.names(), (QStringList{"Luna", "Sol", "Viento"})) << "sires and dams pooled";

    // Rows run in sequence on one screen: two measures that fall back to sires, then three that
    // return to Both. The offspring's careerSeasons average 3.5 for Sol (2 and 5) and 3 for Luna,
    // and V1 has none, which gives Sol, Luna. For the mean PS the order is 50, 45.5, 30. Only Sol
    // has an offspring with maxRiderHcp, so he stands alone in the last row. Nube has no offspring
    // and never appears.
    const struct
    {
        RankingMetric metric;
        int shown;
        bool bothEnabled;
        bool note;
        QStringList names;
    } cases[] = {
        {RankingMetric::nOffspring, 0, false, true, {"Sol", "Viento"}},
        {RankingMetric::tcRate, 0, false, true, {"Sol", "Viento"}},
        {RankingMetric::meanOffspringSeasons, 2, true, false, {"Sol", "Luna"}},
        {RankingMetric::meanOffspringPs, 2, true, false, {"Luna", "Sol", "Viento"}},
        {RankingMetric::tcProgenyMeanHcp, 2, true, false, {"Sol"}},
    };
    for (const auto &c : cases) {
        measure->setCurrentIndex(measure->findData(int(c.metric)));
        EXPECT_EQ(r.screen->query().progenySex, ProgenySex::both) << "the query keeps Both";
        EXPECT_EQ(sex->selected(), c.shown) << int(c.metric);
        EXPECT_EQ(sex->isSegmentEnabled(2), c.bothEnabled) << int(c.metric);
        EXPECT_EQ(note->isVisible(), c.note) << int(c.metric);
        EXPECT_EQ(r.names(), c.names) << int(c.metric);
    }
    // A tap on the disabled segment changes nothing.
    measure->setCurrentIndex(measure->findData(int(RankingMetric::nOffspring)));
    // Dams is chosen first so that the click has something to spoil: if the disabled segment
    // reacted, the query would change to Both.
    sex->setSelected(1);
    EXPECT_EQ(r.screen->query().progenySex, ProgenySex::dams);
    QTest::mouseClick(sex, Qt::LeftButton, {}, sex->segmentRect(2).center());
    EXPECT_EQ(r.screen->query().progenySex, ProgenySex::dams);
}

TEST(RankingScreen, MinimumNAndSampleSizeOnlyForGatedMeasures)
{
    RankingUi r;
    r.screen->setFamily(RankingDomain::progeny);
    // The lowest minimum keeps small samples in the list, so that the gated measures have rows to
    // check.
    r.screen->setMinOffspring(1);
    for (int i = 0; i < kRankingMetricCount; ++i) {
        const RankingMetric metric = RankingMetric(i);
        r.screen->setMetric(metric);
        const bool gated = metric == RankingMetric::tcRate || metric == RankingMetric::meanOffspringPs
            || metric == RankingMetric::meanOffspringSeasons || metric == RankingMetric::tcProgenyMeanHcp;
        EXPECT_EQ(r.child<QWidget>("rankingMinN")->isVisible(), gated) << i;
        EXPECT_EQ(r.child<QWidget>("rankingMinNLabel")->isVisible(), gated) << i;
        if (infoOf(metric).domain == RankingDomain::progeny) {
            // Without a row the loop below would pass without checking anything. The guard covers
            // the progeny family, to which the gated measures belong.
            ASSERT_GT(r.screen->model()->rowCount(), 0) << i;
        }
        for (int row = 0; row < r.screen->model()->rowCount(); ++row) {
            EXPECT_EQ(r.screen->model()->entryAt(row).sampleN.has_value(), gated) << i;
            EXPECT_EQ(r.screen->model()->tileAt(row).sample.startsWith(u"n="), gated) << i;
        }
    }
    r.screen->setMetric(RankingMetric::tcRate);
    auto *minimum = r.child<QComboBox>("rankingMinN");
    QStringList sizes;
    for (int i = 0; i < minimum->count(); ++i)
        sizes << minimum->itemText(i);
    EXPECT_EQ(sizes, (QStringList{"1", "3", "5", "10", "20", "50"}));
    EXPECT_EQ(minimum->currentText(), u"1");
    // The items carry the sample size as data, so the entry is found by its value 20 and not by
    // its position, 4.
    minimum->setCurrentIndex(minimum->findData(20));
    EXPECT_EQ(r.screen->query().minOffspring, 20);
}

// The three sires split into Sol with n=6, Viento with n=2 and Nube without a mean. At a minimum
// of 5 that gives 1 ranked, 1 excluded and 1 without a value. At a minimum of 1 Viento moves into
// the ranking and the excluded part disappears, while the count without a value stays at 1.
TEST(RankingScreen, ExcludedPartOnlyWhenTheMinimumLeftSomeoneOut)
{
    RankingUi r;
    r.screen->setMetric(RankingMetric::meanOffspringPs);
    const struct
    {
        int minimum;
        const char16_t *en;
        const char16_t *es;
    } cases[] = {
        {5, u"1 of 3 ranked in HD — 1 without a value  ·  1 excluded (n below minimum)",
         u"1 de 3 clasificados en HD — 1 sin dato  ·  1 excluidos (n por debajo del mínimo)"},
        {1, u"2 of 3 ranked in HD — 1 without a value", u"2 de 3 clasificados en HD — 1 sin dato"},
    };
    for (const auto &c : cases) {
        r.screen->setMinOffspring(c.minimum);
        EXPECT_EQ(r.coverage(), QStringView(c.en));
        r.ui.locale.setLanguage(Language::es);
        EXPECT_EQ(r.coverage(), QStringView(c.es));
        // Back to English, because the next row checks the English text first.
        r.ui.locale.setLanguage(Language::en);
    }
}

// A hundred horses of which `withPs` have a Performance Score.
QByteArray hundredHorses(int withPs)
{
    QByteArray horses;
    for (int i = 0; i < 100; ++i) {
        // Each arg call replaces the lowest numbered marker left: %1 is the comma, empty for the
        // first horse, %2 the number in both id and name, and %3 the career, empty from withPs on.
        // The first horse has a PS of 0, which still counts as a value.
        horses += QStringLiteral(R"(%1{"id":"x%2","name":"Potro %2","career":{%3}})")
                      .arg(i ? QStringLiteral(",") : QString())
                      .arg(i)
                      .arg(i < withPs ? QStringLiteral(R"("ps":%1)").arg(i) : QString())
                      .toUtf8();
    }
    return R"([{"prefix":"P","horses":[)" + horses + R"(],"sires":[],"dams":[]}])";
}

// With a hundred horses the number with a PS is also the percentage. 29 turns the band on, and
// exactly 30 leaves it off.
TEST(RankingScreen, AmberBandBelowThirtyPercentCoverage)
{
    for (const auto &[withPs, low] : {std::pair{29, true}, std::pair{30, false}}) {
        RankingUi r(hundredHorses(withPs));
        EXPECT_EQ(r.child<QWidget>("rankingCoverageIcon")->isVisible(), low) << withPs;
        EXPECT_EQ(r.child<QWidget>("rankingCoverage")->styleSheet().contains(u"#3a2f1e", Qt::CaseInsensitive), low)
            << withPs;
        EXPECT_EQ(r.coverage(),
                  QStringLiteral("%1 of 100 ranked in HD — %2 without a value").arg(withPs).arg(100 - withPs));
    }
}

TEST(RankingScreen, EmptyMessageWhenTheNameMatchesNothing)
{
    RankingUi r;
    auto *empty = r.child<QLabel>("rankingEmpty");
    EXPECT_FALSE(empty->isVisible());
    // Real key presses go into the field, so the path from typing to the query is tested too; the
    // later search uses the setter.
    QTest::keyClicks(r.child<QLineEdit>("rankingSearch"), QStringLiteral("zz"));
    EXPECT_EQ(r.screen->query().nameFilter, u"zz");
    EXPECT_TRUE(empty->isVisible());
    EXPECT_FALSE(r.screen->list()->isVisible());
    EXPECT_EQ(empty->text(), u"No animal has a value for Performance Score in this dataset.");
    EXPECT_EQ(r.coverage(), u"3 of 4 ranked in HD — 1 without a value") << "the counts are those of the whole ranking";
    r.ui.locale.setLanguage(Language::es);
    EXPECT_EQ(empty->text(), u"Ningún animal tiene valor de Score de desempeño en este conjunto.");

    // Typed with blanks and in another case, a name is found in the middle with its global rank.
    r.screen->setSearchText(QStringLiteral(" RIS "));
    EXPECT_EQ(r.names(), QStringList{"Brisa"});
    // Alba has a PS of 72 and Brisa 40, so Brisa is second in the whole ranking and keeps rank 2
    // although she is the only row shown. Ranks are given before the name filter applies.
    EXPECT_EQ(r.screen->model()->entryAt(0).rank, 2);
    EXPECT_FALSE(empty->isVisible());
}

TEST(RankingScreen, NotesFollowTheMeasureAndTheFamily)
{
    RankingUi r;
    auto *hcp = r.child<QLabel>("rankingHcpNote");
    auto *studWide = r.child<QLabel>("rankingStudWideNote");
    const struct
    {
        RankingMetric metric;
        bool hcp;
        bool studWide;
    } cases[] = {
        {RankingMetric::ps, false, false},
        {RankingMetric::nOffspring, false, true},
        {RankingMetric::tcProgenyMeanHcp, true, true},
        {RankingMetric::awards, false, false},
    };
    for (const auto &c : cases) {
        r.screen->setMetric(c.metric);
        EXPECT_EQ(hcp->isVisible(), c.hcp) << int(c.metric);
        EXPECT_EQ(studWide->isVisible(), c.studWide) << int(c.metric);
    }
    // The loop ends on awards, where both notes are hidden. Their texts can still be read, so they
    // do not depend on the label being visible.
    EXPECT_EQ(studWide->text(), u"Progeny counts are stud-wide (whole SRA index); the rank is within HD.");
    EXPECT_TRUE(hcp->text().startsWith(u"Average of each TC foal's peak rider handicap"));
}

TEST(RankingScreen, TheMeasuresGlossaryButtonSitsBesideItsDropDown)
{
    RankingUi r;
    auto *measure = r.child<QComboBox>("rankingMeasure");
    const auto shownButtons = [&] {
        QStringList shown;
        for (const QWidget *button : r.screen->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^glossary_"))))
            if (button->isVisible())
                shown << button->objectName();
        return shown;
    };
    // The rows leave PS and return to it, with a measure without a button in between. That shows
    // that a button hidden earlier appears again and that two never show at once.
    const struct
    {
        RankingMetric metric;
        const char *button; // null: the measure has no glossary entry
    } cases[] = {
        {RankingMetric::ps, "glossary_PS"},
        {RankingMetric::nOffspring, nullptr},
        {RankingMetric::tcs, "glossary_TCS"},
        {RankingMetric::ps, "glossary_PS"},
    };
    for (const auto &c : cases) {
        r.screen->setMetric(c.metric);
        // The layout places the button while events are handled, so its geometry is read only
        // afterwards.
        test::processEvents();
        if (!c.button) {
            EXPECT_TRUE(shownButtons().isEmpty()) << int(c.metric);
            continue;
        }
        EXPECT_EQ(shownButtons(), QStringList{QLatin1StringView(c.button)}) << int(c.metric);
        auto *button = r.child<QWidget>(c.button);
        // QRect::right() is the last pixel inside the drop-down, so + 1 gives the first free pixel
        // and 8 is the gap. Both geometries are relative to the parent widget, so the comparison
        // needs the two to share a parent.
        EXPECT_EQ(button->geometry().left(), measure->geometry().right() + 1 + 8) << "beside the drop-down";
        QWidget *next = measure->nextInFocusChain();
        // Hidden widgets stay in Qt's focus chain although the Tab key skips them, so the loop
        // skips them as well. The chain is a ring and the button is part of it, so the search
        // ends.
        while (next != button && !next->isVisible())
            next = next->nextInFocusChain();
        EXPECT_EQ(next, button) << "the next stop of the keyboard focus";
    }
}

TEST(RankingScreen, LanguageAndTextSizeChangeInPlace)
{
    RankingUi r;
    r.screen->setFamily(RankingDomain::progeny);
    // Created after the family change, whose own reset must not be counted.
    QSignalSpy resets(r.screen->model(), &QAbstractItemModel::modelReset);
    QWidget *list = r.screen->list();
    const RankingQuery before = r.screen->query();
    r.ui.locale.setLanguage(Language::es);
    r.ui.textScale.setValue(1.3);
    test::processEvents();
    EXPECT_EQ(resets.count(), 0) << "nothing is ranked again";
    // The same pointer as before means that the list was kept and not built anew, which would lose
    // its scroll position.
    EXPECT_EQ(r.screen->list(), list);
    EXPECT_EQ(r.screen->query().metric, before.metric);
    EXPECT_EQ(r.child<QComboBox>("rankingFamily")->currentText(), u"Progenie");
    EXPECT_EQ(r.child<QComboBox>("rankingMeasure")->currentText(), u"Progenie registrada");
    EXPECT_EQ(r.child<SexSelector>("rankingSex")->segments(), (QStringList{"Padres", "Madres", "Ambos"}));
    EXPECT_EQ(r.child<QLineEdit>("rankingSearch")->placeholderText(), u"Buscar por nombre");
    EXPECT_TRUE(r.coverage().contains(u"clasificados en HD"));
    EXPECT_EQ(r.screen->model()->tileAt(0).chips.front().label, u"Progenie registrada");
    // Tiles are taller at the larger text size.
    const int tall = r.screen->list()->visualRect(r.screen->model()->index(0)).height();
    r.ui.textScale.setValue(1.0);
    test::processEvents();
    EXPECT_LT(r.screen->list()->visualRect(r.screen->model()->index(0)).height(), tall);
}

TEST(RankingScreen, TileTapsOpenProfilesExpandAndFillTheCart)
{
    RankingUi r;
    RankTileDelegate *delegate = r.screen->delegate();
    RankingListModel *model = r.screen->model();
    // The name opens the horse's profile.
    r.click(0, delegate->layoutOf(0).name().center());
    ASSERT_EQ(r.ui.navigator.pages.size(), 1u);
    auto *profile = qobject_cast<AnimalProfileScreen *>(r.ui.navigator.pages.back().data());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->name(), u"Alba");
    EXPECT_EQ(profile->records().breed, model->entryAt(0).horse);

    // The header opens the breakdown, which fades in; the other tiles stay as they are.
    r.screen->setFamily(RankingDomain::progeny);
    const int sol = r.rowOf(QStringLiteral("Sol"));
    ASSERT_GE(sol, 0);
    // Both spies start after the switch to progeny, so they record the tap alone. Opening a tile
    // must show up as one dataChanged whose first and last row are both Sol's, and never as a
    // reset.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    r.click(sol, delegate->layoutOf(sol).rankBadge().center());
    EXPECT_TRUE(model->isExpanded(sol));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), sol);
    EXPECT_EQ(changed.first().at(1).toModelIndex().row(), sol);
    EXPECT_TRUE(delegate->isFading());
    EXPECT_LT(delegate->panelOpacity(sol), 1.0);
    // The fade runs on the event loop, so the test waits for it, for two seconds at most, before
    // it checks the final opacity.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !delegate->isFading(); }, 2000));
    EXPECT_EQ(delegate->panelOpacity(sol), 1.0);

    // Alba is known: her chip opens her profile. Desconocido is not: his add icon fills the cart.
    const RankTileLayout open = delegate->layoutOf(sol);
    const RankTileData &tile = model->tileAt(sol);
    // Finds a chip by its label, so the test does not rely on the order of the breakdown. The -1
    // for a missing label has to be caught before the cast to std::size_t, which would turn it
    // into a huge index.
    const auto chipOf = [&](const char16_t *name) {
        for (std::size_t i = 0; i < tile.chips.size(); ++i) {
            if (tile.chips[i].label == QStringView(name))
                return int(i);
        }
        return -1;
    };
    const int alba = chipOf(u"Alba");
    const int unknown = chipOf(u"Desconocido");
    ASSERT_GE(alba, 0);
    ASSERT_GE(unknown, 0);
    r.click(sol, open.chips()[std::size_t(alba)].label.center());
    ASSERT_EQ(r.ui.navigator.pages.size(), 2u);
    EXPECT_EQ(qobject_cast<AnimalProfileScreen *>(r.ui.navigator.pages.back().data())->name(), u"Alba");
    r.click(sol, open.chips()[std::size_t(unknown)].addIcon.center());
    ASSERT_EQ(r.ui.cart.size(), 1);
    EXPECT_EQ(r.ui.cart.entries().front().name, u"Desconocido");
    // The note is in Spanish although the screen runs in English: it is stored with the cart entry
    // and does not follow the language.
    EXPECT_EQ(r.ui.cart.entries().front().note, u"no está en el roster genotipado de HD");

    // "Open profile" opens the sire's card, as a male.
    r.click(sol, open.openProfile().center());
    // Three pages, one for each profile opened so far, so the tap on the add icon filled the cart
    // without opening a page.
    ASSERT_EQ(r.ui.navigator.pages.size(), 3u);
    auto *sire = qobject_cast<AnimalProfileScreen *>(r.ui.navigator.pages.back().data());
    EXPECT_EQ(sire->records().progenitor, model->entryAt(sol).card);
    EXPECT_TRUE(sire->isMale());

    // The chevron closes it; the tile keeps its height until the breakdown has faded out.
    const int openHeight = r.screen->list()->visualRect(model->index(sol)).height();
    // The open height was read before this click. Afterwards the model reports the tile as closed
    // at once, while the delegate's size hint still gives the old height until the fade ends; only
    // then does the list make the row smaller.
    r.click(sol, open.expandButton().center());
    EXPECT_FALSE(model->isExpanded(sol));
    EXPECT_EQ(delegate->sizeHint({}, model->index(sol)).height(), openHeight);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !delegate->isFading(); }, 2000));
    test::processEvents();
    EXPECT_LT(r.screen->list()->visualRect(model->index(sol)).height(), openHeight);
}

// Both badges come from Alba's "tcsTop10" and from "tcsFewMatches" with "tcsMatches" 2. They show
// although the list is ranked by Performance Score, so they belong to the horse and not to the
// chosen measure. Brisa has none of these fields.
TEST(RankingScreen, BadgesOfTheTripleCrownScore)
{
    RankingUi r;
    QStringList texts;
    for (const RankBadge &b : r.screen->model()->tileAt(0).badges)
        texts << b.text;
    EXPECT_EQ(texts, (QStringList{"Breed top 10", "2 TC matches"}));
    EXPECT_TRUE(r.screen->model()->tileAt(1).badges.empty()) << "no TCS, no genotyped record: nothing";
}

TEST(RankingScreen, InformationSheetAndPriorityList)
{
    RankingUi r;
    QTest::mouseClick(r.child<QToolButton>("rankingInfoButton"), Qt::LeftButton);
    ASSERT_EQ(r.ui.navigator.sheets.size(), 1u);
    auto *sheet = qobject_cast<BottomSheet *>(r.ui.navigator.sheets.back().data());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isDraggable());
    QStringList headings;
    for (int i = 0; i < 6; ++i) {
        // The sections are found by numbered object names, so their order in the sheet is part of
        // what is checked.
        auto *heading = sheet->findChild<QLabel *>(QStringLiteral("rankingInfoHeading%1").arg(i));
        ASSERT_NE(heading, nullptr) << i;
        headings << heading->text();
    }
    EXPECT_EQ(
        headings,
        (QStringList{"Performance Score (PS) — 0 to 100", "Triple Crown Score (TCS) — 0 to 100", "Career consistency",
                     "Years active at stud", "Mean progeny PS (observed)", "Mean rider handicap, TC progeny"}));
    auto *first = sheet->findChild<QLabel *>(QStringLiteral("rankingInfoParagraph0"));
    // Compared with the glossary itself, so a reworded entry needs no change here. The sheet stays
    // open during the switch to Spanish and must replace its text in place.
    EXPECT_EQ(first->text(), glossaryEntry(Language::en, u"PS")->whatItIs);
    r.ui.locale.setLanguage(Language::es);
    EXPECT_EQ(first->text(), glossaryEntry(Language::es, u"PS")->whatItIs);
    EXPECT_EQ(sheet->findChild<QLabel *>(QStringLiteral("rankingInfoTitle"))->text(),
              u"Cómo se construye este ranking");

    // Opens at three quarters of the window's height and drags up to 95 %, not below where it opened.
    for (const double scale : {1.0, 1.3}) {
        r.ui.textScale.setValue(scale);
        sheet->resize(900, 1000);
        sheet->show();
        test::processEvents();
        // The sheet is 1000 pixels high, so three quarters are 750 and 95 % are 950. dragTo limits
        // the height asked for to that range: 2000 gives 950 and 100 gives 750. Ending on 750 also
        // restores the height that the second pass expects at its start.
        EXPECT_EQ(sheet->panelHeight(), 750) << scale;
        sheet->dragTo(2000);
        EXPECT_EQ(sheet->panelHeight(), 950) << scale;
        sheet->dragTo(100);
        EXPECT_EQ(sheet->panelHeight(), 750) << scale;
    }
    sheet->hide();

    QTest::mouseClick(r.child<QToolButton>("rankingPriorityButton"), Qt::LeftButton);
    // Sheets and pages are counted apart, so the information sheet opened earlier does not add to
    // this number.
    ASSERT_EQ(r.ui.navigator.pages.size(), 1u);
    EXPECT_NE(qobject_cast<GenotypingPriorityScreen *>(r.ui.navigator.pages.back().data()), nullptr);
}

} // namespace
} // namespace sorvane
