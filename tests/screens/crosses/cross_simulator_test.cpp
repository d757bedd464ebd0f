/*
 * Drives the cross simulator screen from picking two animals to the result section it shows. A
 * small helper builds the screen over the crossing herd, switches to English and offers picks and
 * lookups; a test picks a pair, simulates, then reads texts, colours and flags from the section. A
 * changed pick removes the section, so pointers into it hold only until the next pick. One test
 * skips the screen and builds a section straight from a stored cross.
 */
#include "controls/close_relative.h"
#include "data/horse_repository.h"
#include "screens/crosses/alert_banners.h"
#include "screens/crosses/bsi_chart.h"
#include "screens/crosses/cross_simulator_screen.h"
#include "screens/crosses/result_section.h"
#include "support/crosses_fixture.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"
#include "support/widget_probe.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// A plain struct instead of a test fixture, so a test can create a fresh one per case or hold two
// side by side.
struct Simulator
{
    // Declared before the screen because the screen is built from its context and must be
    // destroyed first.
    test::UiFixture ui{test::crossingHerd};
    CrossSimulatorScreen screen{ui.context};

    Simulator()
    {
        ui.locale.setLanguage(Language::en);
        screen.resize(900, 700);
    }
    const Horse *horse(const char *name) const { return ui.repository->genomicByName(QString::fromUtf8(name)); }
    // Null leaves that side as it was, so a test can change one parent and keep the other. Events
    // are processed afterwards so the screen has settled before anything is read.
    void pick(const char *mare, const char *stallion)
    {
        if (mare)
            screen.chooseMare(horse(mare));
        if (stallion)
            screen.chooseStallion(horse(stallion));
        test::processEvents();
    }
    bool buttonEnabled() const { return screen.findChild<QPushButton *>(u"simulateButton"_s)->isEnabled(); }
    bool noDataShown() const { return screen.findChild<QLabel *>(u"noCrossData"_s)->isVisibleTo(&screen); }
    // Runs pending events before searching, so a section being added or removed has settled.
    // Returns null when no result is shown, which several tests rely on.
    ResultSection *result() const
    {
        test::processEvents();
        return screen.findChild<ResultSection *>();
    }
};

// Cometa is in the roster although a later test finds no stored cross for her with Sol: being
// listed depends on the genotype, not on available crosses.
TEST(CrossSimulator, RostersHoldTheGenotypedAnimalsOfEachSexByName)
{
    Simulator s;
    QStringList mares, stallions;
    for (const Horse *h : s.screen.mareRoster())
        mares << h->name;
    for (const Horse *h : s.screen.stallionRoster())
        stallions << h->name;
    EXPECT_EQ(mares, (QStringList{u"Alba"_s, u"Brisa"_s, u"Cometa"_s})) << "no mare without MSTN";
    EXPECT_EQ(stallions.size(), 13);
    EXPECT_EQ(stallions.first(), u"Padrillo 01");
    EXPECT_EQ(stallions.last(), u"Sol");
}

TEST(CrossSimulator, TheButtonAndTheNoDataLineFollowThePicks)
{
    Simulator s;
    EXPECT_FALSE(s.buttonEnabled());
    s.pick("Alba", nullptr);
    EXPECT_FALSE(s.buttonEnabled()) << "one animal only";
    EXPECT_FALSE(s.noDataShown());

    // Alba is still chosen from the earlier pick, so this completes the pair.
    s.pick(nullptr, "Sol");
    EXPECT_TRUE(s.buttonEnabled());
    EXPECT_TRUE(s.noDataShown()) << "the line stands as soon as both are picked, before any press";
    QTest::mouseClick(s.screen.findChild<QPushButton *>(u"simulateButton"_s), Qt::LeftButton);
    ASSERT_TRUE(s.result());
    EXPECT_FALSE(s.noDataShown());
    EXPECT_EQ(s.screen.shownCross()->mare, u"Alba");

    // Another mare removes the result at once; a press finds no stored cross for her.
    s.pick("Cometa", nullptr);
    EXPECT_FALSE(s.result());
    EXPECT_TRUE(s.noDataShown());
    // Calls the action directly instead of clicking, to show that a lookup without a match leaves
    // both the screen and the picks alone.
    s.screen.simulate();
    EXPECT_FALSE(s.result());
    EXPECT_TRUE(s.noDataShown()) << "the line stays after a press that finds nothing";
    EXPECT_EQ(s.screen.chosenMare()->name, u"Cometa") << "the pickers stay as they are";

    s.ui.locale.setLanguage(Language::es);
    EXPECT_EQ(s.screen.findChild<QLabel *>(u"noCrossData"_s)->text(),
              u"No se encontraron datos para esta combinación.");
}

TEST(CrossSimulator, ScoreColourAndAlertBannersOfAFullResult)
{
    // The scores 75 and 74 sit on either side of the edge between green and orange; 49 falls in
    // the red range. The alert lists are compared in order, so the sequence of banners is checked
    // too.
    const struct
    {
        const char *mare;
        const char *stallion;
        const char *score;
        quint32 color;
        QStringList alerts;
    } cases[] = {
        {"Brisa",
         "Sol",
         "75",
         0xFF66BB6A,
         {u"ΔF +10.0% — increases inbreeding"_s, u"50% probability of Sprinter offspring"_s,
          u"70% probability of BSI > 3"_s, u"No disease risk markers in offspring"_s}},
        {"Alba",
         "Sol",
         "74",
         0xFFFFB74D,
         {u"50% Middle distance with Stayer balance"_s, u"No disease risk markers in offspring"_s,
          u"80% probability of optimal BSI (≤ 3)"_s, u"Open inbreeding cross — improves genetic diversity"_s}},
        {"Alba", "Padrillo 08", "49", 0xFFEF5350, {u"No disease risk markers in offspring"_s}},
    };
    for (const auto &c : cases) {
        // A new screen per case, so no earlier pick or result can carry over.
        Simulator s;
        s.pick(c.mare, c.stallion);
        s.screen.simulate();
        ResultSection *r = s.result();
        ASSERT_TRUE(r) << c.mare;
        EXPECT_EQ(test::shownText(*r, "crossScore"), QLatin1StringView(c.score));
        EXPECT_EQ(test::shownColor(*r, "crossScore"), c.color) << c.score;
        EXPECT_EQ(r->findChild<AlertBanners *>()->lines(), c.alerts) << c.mare;
        // Only Brisa's list starts with a line containing Δ, so the red group must exist for her
        // and be absent in the other two cases.
        const bool red = c.alerts.first().contains(u'Δ');
        EXPECT_EQ(r->findChild<QWidget *>(u"alertsRed"_s) != nullptr, red);
    }
}

TEST(CrossSimulator, TheFormStaysStillWhenTheResultBringsAScrollBar)
{
    for (const double scale : {1.0, 1.3}) {
        Simulator s;
        s.ui.textScale.setValue(scale);
        s.screen.resize(900, 600);
        // Scroll ranges and positions need a real layout, hence the shown window.
        s.screen.show();
        s.pick("Brisa", "Sol");
        auto *button = s.screen.findChild<QPushButton *>(u"simulateButton"_s);
        // Mapped to the screen's coordinates, so a shift of any container around the button shows
        // up as well as a change in the button itself.
        const QRect before(button->mapTo(&s.screen, QPoint(0, 0)), button->size());
        s.screen.simulate();
        ASSERT_TRUE(s.result());
        test::processEvents();
        auto *scroll = s.screen.findChild<QScrollArea *>(u"simulatorScroll"_s);
        // Guards the comparison below: if the result fitted without scrolling, an unmoved button
        // would prove nothing.
        ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the result is taller than the window";
        const QRect after(button->mapTo(&s.screen, QPoint(0, 0)), button->size());
        EXPECT_EQ(after, before) << scale;
    }
}

TEST(CrossSimulator, TraitSectionsShowMissingValuesAsMissing)
{
    Simulator s;
    s.pick("Brisa", "Sol");
    s.screen.simulate();
    ResultSection *r = s.result();
    ASSERT_TRUE(r);
    const auto probability = [&](const char *section, const char *key) {
        const QWidget *column =
            r->traitSection(QLatin1StringView(section))->findChild<QWidget *>(u"prob_"_s + QLatin1StringView(key));
        return column ? test::shownText(*column, "probValue") + u' ' + test::shownText(*column, "probLabel")
                      : u"<none>"_s;
    };
    EXPECT_EQ(probability("mstn", "sprinter"), u"50% Sprinter");
    // A stored zero reads "0%", in contrast to the dash expected for absent keys just below.
    EXPECT_EQ(probability("mstn", "fondista"), u"0% Stayer");
    EXPECT_EQ(probability("temp", "vigilante++"), u"— Alert +") << "a missing key is missing, not zero";
    EXPECT_EQ(probability("disease", "portador++"), u"— At risk");
    EXPECT_EQ(test::shownText(*r, "bsiMean"), u"3.4");
    const BsiChart *chart = r->findChild<BsiChart *>();
    ASSERT_TRUE(chart);
    EXPECT_DOUBLE_EQ(chart->probability(3), 0.6);
    EXPECT_DOUBLE_EQ(chart->probability(9), 0.0);
    // The bar grows by 88 per unit of probability on top of a base of 3: for 0.6 that is 52.8 + 3
    // = 55.8.
    EXPECT_DOUBLE_EQ(BsiChart::barHeight(0.6), 88 * 0.6 + 3);

    // The coat map has no Extension keys: that locus says so while the Agouti bars are drawn.
    const QWidget *extension = r->findChild<QWidget *>(u"extensionBlock"_s);
    const QWidget *agouti = r->findChild<QWidget *>(u"agoutiBlock"_s);
    EXPECT_TRUE(extension->findChild<QLabel *>(u"coatNoData"_s));
    EXPECT_FALSE(extension->findChild<QWidget *>(u"probabilityRow"_s));
    EXPECT_TRUE(agouti->findChild<QWidget *>(u"probabilityRow"_s));
    EXPECT_TRUE(r->findChild<QWidget *>(u"dw20Block"_s)->findChild<QWidget *>(u"probabilityRow"_s));

    // Without an expected BSI there is no body size section; an empty coat map gives two "No data".
    Simulator other;
    other.pick("Alba", "Padrillo 05");
    other.screen.simulate();
    ResultSection *bare = other.result();
    ASSERT_TRUE(bare);
    // A missing section is returned as null, so callers have to check before using it.
    EXPECT_FALSE(bare->traitSection(u"bsi"_s));
    EXPECT_EQ(bare->findChildren<QLabel *>(u"coatNoData"_s).size(), 2);
    // shownText answers with this marker when no such widget exists, so the line asserts that the
    // label is absent.
    EXPECT_EQ(test::shownText(*bare, "noRelationshipData"), u"<missing noRelationshipData>")
        << "ΔF alone fills the inbreeding card";
}

TEST(CrossSimulator, FlagsCycleAndLastAsLongAsTheSection)
{
    Simulator s;
    s.pick("Brisa", "Sol");
    s.screen.simulate();
    ResultSection *r = s.result();
    ASSERT_TRUE(r);
    TraitSection *mstn = r->traitSection(u"mstn"_s);
    auto *flag = mstn->findChild<QToolButton *>(u"traitFlag"_s);
    EXPECT_EQ(flag->toolTip(), u"Flag this trait");
    // Starting unflagged, three clicks go keep, discard, none. The button is looked up once and
    // reused, so it has to survive the clicks.
    const TraitFlag expected[] = {TraitFlag::keep, TraitFlag::discard, TraitFlag::none};
    const char16_t *tooltips[] = {u"Target trait", u"Avoid trait", u"Flag this trait"};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(flag, Qt::LeftButton);
        EXPECT_EQ(r->flag(u"mstn"_s), expected[i]);
        EXPECT_EQ(flag->toolTip(), QStringView(tooltips[i]));
    }
    EXPECT_EQ(test::shownColor(*mstn, "traitTitle"), 0xFF29B6F6u) << "back to the unflagged look";

    // One step puts coat on keep and two put disease on discard, which gives the two title colours
    // checked next.
    r->cycleFlag(u"coat"_s);
    r->cycleFlag(u"disease"_s);
    r->cycleFlag(u"disease"_s);
    EXPECT_EQ(test::shownColor(*r->traitSection(u"coat"_s), "traitTitle"), 0xFF66BB6Au);
    EXPECT_EQ(test::shownColor(*r->traitSection(u"disease"_s), "traitTitle"), 0xFFEF5350u);
    s.ui.locale.setLanguage(Language::es);
    EXPECT_EQ(r->traitSection(u"disease"_s)->findChild<QToolButton *>(u"traitFlag"_s)->toolTip(), u"Evitar rasgo");

    // Pressing again for the same pair keeps the section and its flags; a new pick drops them.
    s.screen.simulate();
    // Compares pointers: the section must be the very same object, not an equal one built anew.
    EXPECT_EQ(s.result(), r);
    EXPECT_EQ(r->flag(u"coat"_s), TraitFlag::keep);
    // Switching to Alba and back ends on the original pair, yet the flags are gone because the
    // first switch already dropped the section. The old pointer must not be used from here on.
    s.pick("Alba", nullptr);
    s.pick("Brisa", nullptr);
    s.screen.simulate();
    ASSERT_TRUE(s.result());
    EXPECT_EQ(s.result()->flag(u"coat"_s), TraitFlag::none);
}

TEST(CrossSimulator, InbreedingCardAndAnalysisLines)
{
    Simulator s;
    s.pick("Brisa", "Sol");
    s.screen.simulate();
    ResultSection *r = s.result();
    ASSERT_TRUE(r);
    const QWidget *delta = r->findChild<QWidget *>(u"deltaFChip"_s);
    const QWidget *pedigree = r->findChild<QWidget *>(u"pedigreeFChip"_s);
    ASSERT_TRUE(delta && pedigree);
    EXPECT_EQ(test::shownText(*delta, "chipValue"), u"+10.0%");
    EXPECT_EQ(test::shownText(*pedigree, "chipValue"), u"6.3%");
    // The value 6.25 is shown rounded as 6.3% and belongs to the band that starts there.
    EXPECT_EQ(test::shownText(*pedigree, "chipBand"), u"Medium-high") << "6.25 % is closed below";
    EXPECT_EQ(test::shownText(*r, "deltaLine"), u"Delta F: +10.0%  — increases inbreeding");
    EXPECT_EQ(test::shownColor(*r, "deltaLine"), 0xFFFFB74Du);
    // The list is compared whole, so an extra line for an unrecognised reason code would fail
    // here.
    EXPECT_EQ(r->reasonLines(),
              (QStringList{u"High inbreeding increase (+10.0%) — use with caution"_s,
                           u"No prior offspring on record for this cross — unproven combination"_s}))
        << "an unknown code gives no line and the plain reasons are not used";

    s.pick("Alba", nullptr);
    s.screen.simulate();
    // The new pick removed the earlier section, so the pointer has to be fetched again before use.
    r = s.result();
    ASSERT_TRUE(r);
    EXPECT_EQ(test::shownText(*r, "deltaLine"), u"Delta F: -3.0%  — improves diversity");
    EXPECT_FALSE(r->findChild<QWidget *>(u"pedigreeFChip"_s));
    s.ui.locale.setLanguage(Language::es);
    // Read through the same pointer after the switch: the section changes its texts in place and
    // is not replaced.
    EXPECT_EQ(test::shownText(*r, "deltaLine"), u"Delta F: -3.0%  — mejora diversidad");
}

TEST(CrossSimulator, ParentTilesAndTheCloseRelativeBanner)
{
    Simulator s;
    s.pick("Alba", "Padrillo 07");
    s.screen.simulate();
    ResultSection *r = s.result();
    ASSERT_TRUE(r);
    const QWidget *mare = r->findChild<QWidget *>(u"mareTile"_s);
    const QWidget *stallion = r->findChild<QWidget *>(u"stallionTile"_s);
    EXPECT_EQ(test::shownText(*mare, "tilePs"), u"PS 30");
    EXPECT_EQ(test::shownText(*mare, "tileTcs"), u"TCS 71.3");
    EXPECT_EQ(test::shownText(*mare, "tileCs"), u"Avg CS (all its crosses): 66");
    EXPECT_EQ(test::shownText(*stallion, "tileNoData"), u"No data available");
    // The score shown is the capped one; the uncapped 62 appears only in the banner's last line.
    EXPECT_EQ(test::shownText(*r, "crossScore"), u"30");
    const auto *banner = r->findChild<CloseRelativeBanner *>();
    ASSERT_TRUE(banner && banner->isVisibleTo(r));
    EXPECT_EQ(banner->title(), u"CLOSE RELATIVES");
    EXPECT_EQ(banner->lines().last(), u"Score capped at 30 (uncapped: 62). Avoid this mating.");
}

TEST(CrossSimulator, ACrossWhoseNamesMatchNoRecordOrWhoseScoreIsOutOfRangeStillShows)
{
    Simulator s;
    // A reference into the repository owned by the helper, which therefore has to outlive the
    // section built from it.
    const CrossResult &odd = s.ui.repository->crosses().back();
    // Confirms that the last stored cross is the intended one, so a reordering of the herd data
    // stops the test here.
    ASSERT_EQ(odd.stallion, u"Nadie Conocido");
    ResultSection section(s.ui.context, odd);
    section.resize(800, 600);
    // Renders the section off screen, so layout and painting also run with an out-of-range score
    // and unmatched parents.
    section.grab();
    // The score is printed as stored and is not clamped to 100.
    EXPECT_EQ(test::shownText(section, "crossScore"), u"150");
    EXPECT_EQ(test::shownText(*section.findChild<QWidget *>(u"mareTile"_s), "tileNoData"), u"No data available");
    EXPECT_EQ(test::shownText(section, "offspringNoPsText"), u"No PS recorded for either parent");
    EXPECT_EQ(test::shownText(section, "noRelationshipData"), u"No relationship data available.");
    EXPECT_TRUE(section.reasonLines().isEmpty());
}

} // namespace
} // namespace sorvane
