/*
 * Exercises the herd list screen and the animal profile page against one small in-memory herd.
 * herdScreensData fills a fixture's JSON files, the fixture builds the repository and UI context
 * from them, and the screens under test read that context. Two fixture types share this set-up,
 * one owning a list screen and one offering lookups for building profile pages; tests needing
 * other data build a further UiFixture that runs the same filler and then replaces or adds a file.
 * Clicks are checked through the pages the fixture's navigator collected, the rest through child
 * widgets found by object name.
 */
#include "controls/chips.h"
#include "controls/selectors.h"
#include "data/horse_repository.h"
#include "screens/profile/profile_parts.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/animals/breed_horse_list_model.h"
#include "screens/animals/animals_screen.h"
#include "screens/glossary/glossary_screen.h"
#include "screens/profile/progeny_section.h"
#include "screens/profile/siblings_section.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// A herd where each profile section has something to show.
void herdScreensData(test::HerdFixture &herd)
{
    // Two of the three records carry an "mstn" key, and that is what the genomic tab counts. Luna
    // is marked as typed by PCR only, while Zorzal has a CS value but no MSTN, so he stays out of
    // that tab.
    herd.files[QStringLiteral("horses.json")] = R"([
      {"id":"pampa_alta","name":"Pampa Alta","sex":"mare","birthYear":2012,"sire":"Sol","dam":"Luna",
       "mstn":"sprinter","temperament":"curioso","inbreeding":0.12,"inbreedingPed":0.05,"wffs":"libre"},
      {"id":"luna","name":"Luna","sex":"mare","mstn":"fondista","genotypeSource":"mstn_pcr"},
      {"id":"zorzal","name":"Zorzal","sex":"stallion","cs":70}
    ])";
    // This PS of 40 disagrees on purpose with the 12 in the breed record below, so a test can tell
    // which source was used.
    herd.files[QStringLiteral("careers.json")] = R"({"pampa_alta":{"ps":40,"nMatches":12}})";
    // Aurora spells her parents "SOL" and "luna" and has no birth year, which feeds the
    // case-insensitive lookups and the sort with absent values. Sol exists only as an entry under
    // "sires", with no horse record, so his page has to be built from that card alone.
    herd.files[QStringLiteral("breed.json")] = R"([{"prefix":"P","horses":[
         {"id":"pampa_alta","name":"Pampa Alta","sex":"F","birthYear":2012,"sire":"Sol","dam":"Luna",
          "career":{"ps":12}},
         {"id":"luna","name":"Luna","sex":"F","birthYear":2000,"inbreedingPed":0.08},
         {"id":"zorzal","name":"Zorzal","sex":"M","birthYear":2001,"sire":"Sol","career":{"ps":70}},
         {"id":"aurora","name":"Aurora","sex":"F","sire":"SOL","dam":"luna"},
         {"id":"pampa_baja","name":"Pampa Baja","sex":"F","birthYear":2018}],
       "sires":[{"name":"Sol","nOffspring":3,"tcOffspring":1,"offspring":[{"name":"Zorzal","tcEver":true}]}],
       "dams":[]}])";
}

// Owns a list screen over the five-animal herd. The screen is fixed at 1000 by 700 but not shown,
// so tests that need real row geometry have to call show() themselves.
struct AnimalsTest : ::testing::Test
{
    // Must stay declared before the screen: members are built in order and destroyed in reverse,
    // so the context exists before the screen takes it and outlives it.
    test::UiFixture ui{herdScreensData};
    AnimalsScreen screen{ui.context};
    AnimalsTest() { screen.resize(1000, 700); }
};

TEST_F(AnimalsTest, SearchIsCaseFoldedButNotAccentFoldedAndTabsCount)
{
    // Stays attached until the test ends, so each later query or tab change is also checked for
    // consistent model signals; Fatal aborts on the first breach.
    QAbstractItemModelTester tester(screen.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(screen.findChild<TabStrip *>()->tabs(), (QStringList{"Todos (5)", "Genómica (2)"}))
        << "Zorzal has no MSTN, so it is not genotyped";
    // "ALTA" finds Pampa Alta, but "ältá" finds nothing because accents count. " pampa" with a
    // leading space finds nothing either, so the query is not trimmed. The empty query lists all
    // five in name order.
    const struct
    {
        const char16_t *query;
        QStringList names;
    } cases[] = {
        {u"ALTA", {"Pampa Alta"}},
        {u"ältá", {}},
        {u"pampa", {"Pampa Alta", "Pampa Baja"}},
        {u" pampa", {}},
        {u"", {"Aurora", "Luna", "Pampa Alta", "Pampa Baja", "Zorzal"}},
    };
    for (const auto &c : cases) {
        screen.setQuery(QString::fromUtf16(c.query));
        EXPECT_EQ(screen.shownNames(), c.names) << QString::fromUtf16(c.query).toStdString();
    }
    screen.setQuery(QStringLiteral("zzz"));
    // isVisibleTo asks whether the label would show if the screen did; plain isVisible would be
    // false here because the screen has not been shown.
    EXPECT_TRUE(screen.findChild<QLabel *>(QStringLiteral("animalsEmpty"))->isVisibleTo(&screen));
    EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("animalsEmpty"))->text(), u"No se encontraron equinos.");
    screen.setTab(1);
    EXPECT_EQ(screen.findChild<QLabel *>(QStringLiteral("animalsEmpty"))->text(),
              u"No se encontraron animales genómicos.");
    // Clearing the query keeps the tab chosen above, so just the two genotyped animals return.
    screen.setQuery(QString());
    EXPECT_EQ(screen.shownNames(), (QStringList{"Luna", "Pampa Alta"}));
}

TEST_F(AnimalsTest, SortsWithAbsentValuesLastAndKeepsStateAcrossALanguageSwitch)
{
    screen.setMode(HorseSortMode::ps);
    // Zorzal has 70 and Pampa Alta a lower PS; the other three have none and follow in name order.
    EXPECT_EQ(screen.shownNames(), (QStringList{"Zorzal", "Pampa Alta", "Aurora", "Luna", "Pampa Baja"}));
    screen.setMode(HorseSortMode::year);
    // Newest first: 2018, 2012, 2001, 2000, then Aurora, who has no birth year.
    EXPECT_EQ(screen.shownNames(), (QStringList{"Pampa Baja", "Pampa Alta", "Zorzal", "Luna", "Aurora"}));
    // Query, tab and sort mode all differ from their starting values before the switch, so a
    // screen that reset any of them would be caught.
    screen.setQuery(QStringLiteral("a"));
    screen.setTab(1);
    ui.locale.setLanguage(Language::en);
    EXPECT_EQ(screen.query(), u"a");
    EXPECT_EQ(screen.mode(), HorseSortMode::year);
    EXPECT_EQ(screen.tab(), 1);
    EXPECT_EQ(screen.findChild<TabStrip *>()->tabs(), (QStringList{"All (5)", "Genomic (2)"}));
    EXPECT_EQ(screen.findChild<QLineEdit *>(QStringLiteral("animalsSearch"))->text(), u"a");
}

// Compares three routes to the same list for each mode and query: search then sort, search with
// the mode already set, and an independent filter sorted by the repository.
TEST_F(AnimalsTest, ASearchKeepsTheOrderASortOfItsMatchesWouldGive)
{
    const HorseRepository &repository = ui.context.repository;
    for (const HorseSortMode mode :
         {HorseSortMode::name, HorseSortMode::year, HorseSortMode::importance, HorseSortMode::ps}) {
        for (const QString &query : {QStringLiteral("a"), QStringLiteral("PAMPA"), QStringLiteral("u")}) {
            // Searched first and sorted after, and the other way round.
            screen.setQuery(query);
            screen.setMode(mode);
            const QStringList searchedFirst = screen.shownNames();
            // Going through the empty query makes the screen filter again from the full herd, this
            // time with the sort mode already in place.
            screen.setQuery(QString());
            screen.setQuery(query);
            EXPECT_EQ(screen.shownNames(), searchedFirst);
            // The expected list is worked out without the screen: lower-case both sides, keep the
            // names containing the query, then let the repository order them.
            std::vector<const BreedHorse *> matches;
            for (const BreedHorse *horse : repository.allBreedHorses()) {
                if (horse->name.toLower().contains(query.toLower()))
                    matches.push_back(horse);
            }
            QStringList sorted;
            for (const BreedHorse *horse : repository.sortBreedHorses(matches, mode))
                sorted << horse->name;
            EXPECT_EQ(searchedFirst, sorted) << int(mode) << " " << query.toStdString();
        }
    }
}

TEST_F(AnimalsTest, ACardTapOpensTheProfileAndTheBookOpensTheGlossary)
{
    // Rows get usable rectangles once the list is laid out, which needs a shown screen.
    screen.show();
    screen.setQuery(QStringLiteral("Pampa Alta"));
    QListView *list = screen.list();
    // Processes events until the centre of row 0 lies within the viewport. A click sent earlier
    // could land on no row and fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return list->viewport()->rect().contains(list->visualRect(screen.model()->index(0, 0)).center());
    })) << "the card the tap goes to is laid out inside the list";
    const QRect row = list->visualRect(screen.model()->index(0, 0));
    // The click goes to the viewport, since that is the widget of an item view that receives mouse
    // events; visualRect is in viewport coordinates too.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    // Stops the test here if no page was opened, because the next line indexes the first one.
    ASSERT_EQ(ui.navigator.pages.size(), 1u);
    auto *profile = qobject_cast<AnimalProfileScreen *>(ui.navigator.pages[0].data());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->name(), u"Pampa Alta");
    EXPECT_NE(profile->records().genomic, nullptr);

    QTest::mouseClick(screen.findChild<QToolButton *>(QStringLiteral("openGlossaryButton")), Qt::LeftButton);
    ASSERT_EQ(ui.navigator.pages.size(), 2u);
    EXPECT_NE(qobject_cast<GlossaryScreen *>(ui.navigator.pages[1].data()), nullptr);
}

TEST(AnimalsScreenWithoutGenomics, HasOneTabAndNoGenomicContent)
{
    // Uses its own fixture because the configuration has to be among the files before the context
    // is built. The herd itself is unchanged, so any missing genomic content comes from the switch
    // alone.
    test::UiFixture ui([](test::HerdFixture &herd) {
        herdScreensData(herd);
        herd.files[QStringLiteral("app_config.json")] = R"({"hasGenomics":false})";
    });
    AnimalsScreen screen(ui.context);
    EXPECT_EQ(screen.findChild<TabStrip *>()->tabs(), QStringList{"Todos (5)"});
    screen.setQuery(QStringLiteral("Pampa Alta"));
    // The query leaves Pampa Alta as row 0. She does have a genomic record in the data, yet the
    // model must not hand it out.
    EXPECT_EQ(screen.model()->genotypedAt(0), nullptr);
    const auto &card = screen.model()->cardAt(0);
    for (const auto &badge : card.badges)
        EXPECT_FALSE(badge.text.contains(u"Genómica") || badge.text.contains(u"CS")) << badge.text.toStdString();
    EXPECT_TRUE(card.inbreedingPills.empty()) << "no genomic pill and no breed F for this animal";
}

// Gives profile tests the herd, its repository and two lookups. Pages are built inside each test,
// so they are destroyed before the fixture whose records they were given.
struct ProfileTest : ::testing::Test
{
    test::UiFixture ui{herdScreensData};
    const HorseRepository &repo = *ui.repository;

    RelativeRecords recordsOf(const char *name) { return findRelative(repo, QString::fromUtf8(name)); }
    // Looks at the widget's own hidden flag, because the pages are not shown and isVisible would
    // be false throughout. A widget that was not created counts as not shown; hidden ancestors are
    // not taken into account.
    static bool shows(const QWidget &page, const char *objectName)
    {
        const auto *w = page.findChild<QWidget *>(QString::fromLatin1(objectName));
        return w && !w->isHidden();
    }
};

TEST_F(ProfileTest, SectionsOfAGenotypedAnimal)
{
    AnimalProfileScreen page(ui.context, recordsOf("Pampa Alta"), false);
    EXPECT_EQ(page.career()->ps, 40) << "careers.json by id before the breed record's own career";
    EXPECT_TRUE(shows(page, "genomicBadge"));
    EXPECT_TRUE(page.findChild<SiblingsSection *>());
    // Pampa Alta is listed neither as a sire nor as a dam, so there is no progeny to present.
    EXPECT_EQ(page.findChild<ProgenySection *>(), nullptr);
    EXPECT_TRUE(shows(page, "genomicProfileCard"));
    EXPECT_TRUE(shows(page, "genomicInbreedingCard"));
    EXPECT_TRUE(shows(page, "pedigreeInbreedingCard"));
    // With a genomic F of 0.12 beside the pedigree F of 0.05, the paired cards are used and the
    // standalone card stays away.
    EXPECT_FALSE(shows(page, "pedigreeInbreedingAlone"));
    EXPECT_FALSE(shows(page, "speedGeneCard"));
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("identityFacts"))->text(), u"Yegua  ·  2012");
    const auto *wffs = page.findChild<QWidget *>(QStringLiteral("marker_WFFS"));
    EXPECT_EQ(wffs->findChild<Chip *>(QStringLiteral("markerValue"))->text(), u"libre");
}

// Luna's genomic record holds little beyond her MSTN type. Her birth year 2000 and pedigree F of
// 0.08 come from the breed record, so the page has to combine both sources.
TEST_F(ProfileTest, APcrOnlyMareShowsTheSpeedGeneAndPedigreeInbreedingAlone)
{
    AnimalProfileScreen page(ui.context, recordsOf("Luna"), false);
    EXPECT_TRUE(shows(page, "speedGeneCard"));
    EXPECT_TRUE(shows(page, "pedigreeInbreedingAlone"));
    EXPECT_FALSE(shows(page, "genomicProfileCard"));
    EXPECT_EQ(page.findChild<Chip *>(QStringLiteral("genomicBadge"))->text(), u"Speed gene (PCR)");
    EXPECT_EQ(page.findChild<SiblingsSection *>(), nullptr) << "no parent known";
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("noPedigree"))->text(), u"Datos de pedigrí no disponibles.");
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("identityFacts"))->text(), u"Yegua  ·  2000");
}

TEST_F(ProfileTest, GenomicsSwitchedOffHidesEveryGenomicPart)
{
    test::UiFixture off([](test::HerdFixture &herd) {
        herdScreensData(herd);
        herd.files[QStringLiteral("app_config.json")] = R"({"hasGenomics":false})";
    });
    for (const char *name : {"Pampa Alta", "Luna"}) {
        AnimalProfileScreen page(off.context, findRelative(*off.repository, QString::fromUtf8(name)), false);
        EXPECT_FALSE(shows(page, "genomicBadge")) << name;
        EXPECT_FALSE(shows(page, "speedGeneCard")) << name;
        EXPECT_FALSE(shows(page, "genomicProfileCard")) << name;
    }
    AnimalProfileScreen luna(off.context, findRelative(*off.repository, QStringLiteral("Luna")), false);
    // The pedigree F comes from the breed record, so it must survive when the genomic parts are
    // switched off.
    EXPECT_TRUE(shows(luna, "pedigreeInbreedingAlone"));
}

TEST_F(ProfileTest, OpenedFromAProgenitorCardOnly)
{
    const ProgenitorCard *sol = repo.progenitorByName(u"Sol");
    // No genomic or breed record is passed, only the card, and the last argument is the male hint
    // that settles the sex.
    AnimalProfileScreen page(ui.context, {nullptr, nullptr, sol}, true);
    EXPECT_EQ(page.name(), u"Sol");
    EXPECT_TRUE(page.isMale()) << "the hint decides without a breed record";
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("noPedigree"))->text(), u"Datos de pedigrí no disponibles.");
    EXPECT_EQ(page.findChild<SiblingsSection *>(), nullptr);
    EXPECT_EQ(page.progenyCard(), sol);
    EXPECT_EQ(page.career(), nullptr);
    EXPECT_TRUE(shows(page, "noCompetition"));
}

TEST_F(ProfileTest, ParentRowsOpenRelativesByAnyRecordIgnoringCase)
{
    // Only horses.json is replaced after the common filler has run; the breed and career files
    // stay, so the parents can still be found there.
    test::UiFixture mixedCase([](test::HerdFixture &herd) {
        herdScreensData(herd);
        herd.files[QStringLiteral("horses.json")] =
            R"([{"id":"a","name":"Aurora","sex":"mare","sire":"SOL","dam":"LUNA","mstn":"sprinter"}])";
    });
    AnimalProfileScreen page(mixedCase.context, findRelative(*mixedCase.repository, QStringLiteral("Aurora")), false);
    // Aurora's breed record names "SOL" and "luna": Sol has only a card, Luna a breed record.
    for (const char *row : {"sireRow", "damRow"}) {
        QWidget *w = page.findChild<QWidget *>(QString::fromLatin1(row));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
    }
    // Pages are collected in click order, so index 0 is the sire and index 1 the dam; the count
    // guards both accesses below.
    ASSERT_EQ(mixedCase.navigator.pages.size(), 2u);
    auto *sire = qobject_cast<AnimalProfileScreen *>(mixedCase.navigator.pages[0].data());
    auto *dam = qobject_cast<AnimalProfileScreen *>(mixedCase.navigator.pages[1].data());
    EXPECT_EQ(sire->name(), u"Sol");
    // Sol has no breed record to state a sex, so this checks what the sire row passes to the new
    // page.
    EXPECT_TRUE(sire->isMale());
    EXPECT_EQ(dam->name(), u"Luna");
    EXPECT_NE(dam->records().breed, nullptr);

    // Nadie's sire appears in no horse record and on no card, so the row has nothing to open.
    test::UiFixture unknown([](test::HerdFixture &herd) {
        herdScreensData(herd);
        herd.files[QStringLiteral("horses.json")] =
            R"([{"id":"a","name":"Nadie","sex":"mare","sire":"Nobody Known","mstn":"sprinter"}])";
    });
    AnimalProfileScreen orphan(unknown.context, findRelative(*unknown.repository, QStringLiteral("Nadie")), false);
    QTest::mouseClick(orphan.findChild<QWidget *>(QStringLiteral("sireRow")), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(unknown.navigator.pages.empty()) << "a parent found nowhere does not react";
}

TEST_F(ProfileTest, ALanguageSwitchKeepsOpenedSections)
{
    AnimalProfileScreen page(ui.context, recordsOf("Pampa Alta"), false);
    page.findChild<ReferenceToggle *>()->toggle();
    page.findChild<SiblingsSection *>()->setExpanded(true);
    ui.locale.setLanguage(Language::en);
    // Lets work queued by the language change finish. The widgets are then looked up again, since
    // pointers taken before the switch need not outlive a rebuild.
    test::processEvents();
    ASSERT_NE(page.findChild<ReferenceToggle *>(), nullptr);
    EXPECT_TRUE(page.findChild<ReferenceToggle *>()->isOpen());
    EXPECT_TRUE(page.findChild<SiblingsSection *>()->isExpanded());
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("identityFacts"))->text(), u"Mare  ·  Born 2012");
    EXPECT_TRUE(page.findChild<QLabel *>(QStringLiteral("referenceMissing")) != nullptr)
        << "this test bundle has no reference picture";
}

} // namespace
} // namespace sorvane
