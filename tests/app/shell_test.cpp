/*
 * Checks what surrounds the screens: the navigation shell and its bar, the loading screen, the
 * demo badge, the drop-downs, the toolkit's texts and the start-up error. The tests build their
 * widgets from a fixture of herd files; where a case needs another configuration or a damaged
 * file, those files are edited before any widget is built from them. Language and text scale are
 * shared settings that existing widgets follow, so several tests change them and then look at the
 * same widget again. The shell builds its screens lazily, which matters to each test that searches
 * for something inside them.
 */
#include "app/demo_badge.h"
#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "app/startup.h"
#include "controls/drop_down.h"
#include "controls/navigation_bar.h"
#include "data/asset_store.h"
#include "l10n/texts/shell_texts.h"
#include "screens/crosses/genomic_crosses_screen.h"
#include "screens/crosses/mating_advisor_screen.h"
#include "screens/glossary/glossary_screen.h"
#include "app/main_shell.h"
#include "app/splash_screen.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"
#include <QLibraryInfo>
#include <QTranslator>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace sorvane {
namespace {

TEST(MainShell, DestinationsFollowTheConfiguration)
{
    // Of these values, JSON false alone takes the genomic crosses away. A missing key and the text
    // "no", which is not a boolean, both leave the destination in place.
    const struct
    {
        const char *config;
        QStringList keys;
    } cases[] = {
        {R"({"hasGenomics":false})", {"animals", "pedigree", "rankings", "glossary"}},
        {R"({})", {"animals", "genomicCrosses", "pedigree", "rankings", "glossary"}},
        {R"({"hasGenomics":"no"})", {"animals", "genomicCrosses", "pedigree", "rankings", "glossary"}},
    };
    for (const auto &c : cases) {
        test::UiFixture ui([&](test::HerdFixture &herd) { herd.files[QStringLiteral("app_config.json")] = c.config; });
        EXPECT_EQ(MainShell::destinationKeys(ui.context), c.keys) << c.config;
    }
}

TEST(MainShell, SelectionIsClampedAndLabelsFollowTheLanguage)
{
    test::UiFixture ui;
    MainShell shell(ui.context);
    ASSERT_GE(shell.destinationCount(), 1);
    // An index outside the range goes to the nearest end: 99 becomes count - 1 and -4 becomes 0.
    shell.setSelectedIndex(99);
    EXPECT_EQ(shell.selectedIndex(), shell.destinationCount() - 1);
    shell.setSelectedIndex(-4);
    EXPECT_EQ(shell.selectedIndex(), 0);
    const int glossary = int(MainShell::destinationKeys(ui.context).indexOf(QStringLiteral("glossary")));
    shell.setSelectedIndex(glossary);
    // The fixture starts in Spanish, so the first toggle gives the English label and the second
    // brings the Spanish one back.
    ui.locale.toggle();
    EXPECT_EQ(shell.selectedIndex(), glossary) << "a language switch keeps the selected destination";
    EXPECT_EQ(shell.navigationBar()->labelAt(glossary), u"GLOSSARY");
    ui.locale.toggle();
    EXPECT_EQ(shell.navigationBar()->labelAt(glossary), u"GLOSARIO");
}

TEST(MainShell, BuildsEachScreenWhenFirstShownAndKeepsItWithItsState)
{
    test::UiFixture ui;
    MainShell shell(ui.context);
    ASSERT_GE(shell.destinationCount(), 3);
    // Destination 0 is built from the start, as it is the one first shown; the others wait until
    // they are chosen or asked for.
    EXPECT_TRUE(shell.isBuilt(0));
    for (int i = 1; i < shell.destinationCount(); ++i)
        EXPECT_FALSE(shell.isBuilt(i)) << shell.keyAt(i).toStdString();
    EXPECT_FALSE(shell.findChild<GlossaryScreen *>());

    const int glossary = int(MainShell::destinationKeys(ui.context).indexOf(QStringLiteral("glossary")));
    shell.setSelectedIndex(glossary);
    auto *screen = qobject_cast<GlossaryScreen *>(shell.screenAt(glossary));
    ASSERT_TRUE(screen);
    // isVisibleTo() rather than isVisible(): the shell is not shown in this test, so isVisible()
    // would be false for each of its screens.
    EXPECT_TRUE(screen->isVisibleTo(&shell));
    screen->findChild<QLineEdit *>(QStringLiteral("glossarySearch"))->setText(QStringLiteral("froh"));
    shell.setSelectedIndex(0);
    shell.setSelectedIndex(glossary);
    EXPECT_EQ(shell.screenAt(glossary), screen) << "kept alive";
    EXPECT_EQ(screen->searchQuery(), u"froh");
    // Asking for a screen builds it without showing it.
    QWidget *third = shell.screenAt(2);
    ASSERT_TRUE(third);
    EXPECT_TRUE(shell.isBuilt(2));
    EXPECT_FALSE(third->isVisibleTo(&shell));
    EXPECT_EQ(shell.selectedIndex(), glossary);
}

TEST(SplashScreen, TapHandsOverOnceAndTheLateTimerDoesNothing)
{
    test::UiFixture ui;
    SplashScreen splash(ui.context, 60);
    int handOvers = 0;
    QObject::connect(&splash, &SplashScreen::finished, [&] { ++handOvers; });
    splash.resize(800, 600);
    splash.show();
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(handOvers, 1);
    // Waits for the child timers to go idle instead of sleeping for a fixed time. This holds
    // whether the tap stopped the timer or the timer ran out, and after either one the count must
    // still be 1.
    const auto noTimerPending = [&] {
        return std::ranges::none_of(splash.findChildren<QTimer *>(), &QTimer::isActive);
    };
    EXPECT_TRUE(QTest::qWaitFor(noTimerPending, 2000)) << "the hand-over timer is stopped or has run out";
    EXPECT_EQ(handOvers, 1);
}

TEST(SplashScreen, TimerHandsOverWithoutATap)
{
    test::UiFixture ui;
    SplashScreen splash(ui.context, 30);
    int handOvers = 0;
    QObject::connect(&splash, &SplashScreen::finished, [&] { ++handOvers; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return handOvers == 1; }, 2000));
}

TEST(SplashScreen, ShowsNameSubtitleVersionAndFallsBackToTheWordMark)
{
    // Neither logo path leads to a picture that loads, so the loading screen shows the product's
    // name as text in its place.
    test::UiFixture ui([](test::HerdFixture &herd) {
        herd.files[QStringLiteral("app_config.json")] =
            R"({"organisationName":"Haras Demo","logos":{"sorvane":"missing.png","organisation":"missing-too.png"}})";
    });
    SplashScreen splash(ui.context);
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("organisationName"))->text(), u"Haras Demo");
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("versionText"))->text(), u"v1.4.0+4");
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("splashLogo")), nullptr) << "neither logo loads";
    EXPECT_EQ(splash.findChild<QLabel *>(QStringLiteral("productWord"))->text(), u"sorvane");

    test::UiFixture unnamed([](test::HerdFixture &herd) { herd.files[QStringLiteral("app_config.json")] = "{}"; });
    SplashScreen plain(unnamed.context);
    EXPECT_EQ(plain.findChild<QLabel *>(QStringLiteral("organisationName")), nullptr);
}

// A damaged optional file takes its screens away; the loading screen says
// which file and why, in the current language. A file the build simply does
// not carry is no news.
TEST(SplashScreen, NamesADamagedOptionalFileOnce)
{
    test::UiFixture ui([](test::HerdFixture &herd) {
        // Two files are damaged in different ways, n as text and an unclosed brace, and a third is
        // absent. The notice therefore has two paragraphs, with structure.json first although it
        // is damaged second here.
        herd.files[QStringLiteral("pedigree_graph.json")] = R"({"format":"pedigree_graph/1","n":"3"})";
        herd.files[QStringLiteral("structure.json")] = "{";
        herd.files.remove(QStringLiteral("pedigree_crosses.json"));
    });
    SplashScreen splash(ui.context);
    auto *notice = splash.findChild<QLabel *>(QStringLiteral("optionalFileNotice"));
    ASSERT_NE(notice, nullptr);
    const QStringList lines = notice->text().split(QStringLiteral("\n\n"));
    ASSERT_EQ(lines.size(), 2) << notice->text().toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"No se pudo leer structure.json (structure.json: malformed JSON"))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1],
              u"No se pudo leer pedigree_graph.json (pedigree_graph.json.n: expected a number, got text "
              u"\"3\"). Las pantallas que lo usan no se muestran.");
    // The language changes while the screen exists: the notice has to rewrite its text and not
    // keep the one it was built with.
    ui.locale.setLanguage(Language::en);
    EXPECT_TRUE(notice->text().contains(u"pedigree_graph.json could not be read (")) << notice->text().toStdString();
    EXPECT_TRUE(notice->text().endsWith(u"The screens that use it are left out."));

    test::UiFixture whole;
    SplashScreen plain(whole.context);
    EXPECT_EQ(plain.findChild<QLabel *>(QStringLiteral("optionalFileNotice")), nullptr);
}

TEST(SorvaneApp, TitleDemoBadgeAndHandOver)
{
    test::UiFixture ui;
    SorvaneApp app(*ui.repository, *ui.assets);
    app.resize(1000, 700);
    app.show();
    // The title is the organisation's short name followed by " · Sorvane". Without a short name
    // that first part is empty, as in the last check of this test.
    EXPECT_EQ(app.applicationTitle(), u"HD · Sorvane");
    ASSERT_NE(app.demoBadge(), nullptr);
    EXPECT_TRUE(app.demoBadge()->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks pass through the badge";
    EXPECT_NE(qobject_cast<SplashScreen *>(app.pages().top()), nullptr);
    app.goToMain();
    test::processEvents();
    EXPECT_EQ(app.pages().top(), app.shell());
    EXPECT_EQ(app.pages().depth(), 1) << "the loading screen leaves the history";
    app.goToMain();
    EXPECT_EQ(app.pages().depth(), 1);
    EXPECT_TRUE(app.demoBadge()->isVisible());

    test::UiFixture plain(
        [](test::HerdFixture &herd) { herd.files[QStringLiteral("app_config.json")] = R"({"isDemo":"true"})"; });
    // isDemo is the text "true" here and not a JSON boolean, so there is no badge.
    SorvaneApp noBadge(*plain.repository, *plain.assets);
    EXPECT_EQ(noBadge.demoBadge(), nullptr);
    EXPECT_EQ(noBadge.applicationTitle(), u" · Sorvane");
}

TEST(SorvaneApp, TheDemoBadgeSitsAboveTheNavigationBarAtEveryWidthAndScale)
{
    test::UiFixture ui;
    SorvaneApp app(*ui.repository, *ui.assets);
    app.resize(1280, 720);
    app.show();
    app.goToMain();
    test::processEvents();
    auto *bar = app.shell()->findChild<NavigationBar *>();
    ASSERT_NE(bar, nullptr);
    for (const Language language : {Language::es, Language::en}) {
        for (const double scale : {1.0, 1.3}) {
            for (const QSize size : {QSize(1280, 720), QSize(1024, 640), QSize(800, 560)}) {
                // One application goes through all twelve combinations (two languages, two scales,
                // three sizes), so the badge must move with each change and not just be placed
                // well once.
                ui.locale.setLanguage(language);
                ui.textScale.setValue(scale);
                app.resize(size);
                test::processEvents();
                const QRect badge = app.demoBadge()->geometry();
                const QRect barBox(bar->mapTo(&app, QPoint(0, 0)), bar->size());
                EXPECT_FALSE(badge.intersects(barBox)) << size.width() << " @ " << scale;
                // QRect::bottom() is the last row inside the rectangle, so bottom + 1 is the first
                // row below it. With the bar's top at 660 the badge must end in row 649, which
                // leaves 10 free rows, 650 to 659.
                EXPECT_EQ(badge.bottom() + 1 + 10, barBox.top()) << "just above the bar";
                // right() is inclusive too: at a width of 1280 the last column is 1279, so the
                // badge must end in column 1269.
                EXPECT_EQ(app.width() - 1 - badge.right(), 10) << "in the right corner";
            }
        }
    }
}

TEST(NavigationBar, EveryLabelShowsWholeFromTheSmallestWindowInBothLanguagesAndScales)
{
    test::UiFixture ui;
    NavigationBar bar(ui.context.env());
    namespace t = texts::shell;
    bar.setDestinations({{t::ownBreeding, Icon::paw},
                         {t::genomicCrosses, Icon::swapArrows},
                         {t::pedigreeCrosses, Icon::tree},
                         {t::rankings, Icon::leaderboard},
                         {t::geneticStructure, Icon::scatter},
                         {t::glossary, Icon::book}});
    bar.resize(800, bar.sizeHint().height());
    for (const Language language : {Language::es, Language::en}) {
        for (const double scale : {1.0, 1.3}) {
            ui.locale.setLanguage(language);
            ui.textScale.setValue(scale);
            // Two selections are tried, so a label that fits only while its item is not selected
            // would be noticed at index 1 or 4.
            for (const int selected : {1, 4}) {
                bar.setSelected(selected);
                for (int i = 0; i < bar.count(); ++i)
                    EXPECT_EQ(bar.shownLabelAt(i), bar.labelAt(i)) << scale;
            }
        }
    }
}

TEST(NavigationBar, LabelsAreCutOnlyWhileTheBarIsTooNarrowForThem)
{
    test::UiFixture ui;
    NavigationBar bar(ui.context.env());
    namespace t = texts::shell;
    bar.setDestinations({{t::ownBreeding, Icon::paw}, {t::geneticStructure, Icon::scatter}});
    const struct
    {
        int width;
        bool whole;
    } widths[] = {{800, true}, {120, false}, {800, true}};
    // The bar goes wide, narrow and wide again: the last step proves that a cut label gets its
    // full text back.
    for (const auto &w : widths) {
        bar.resize(w.width, bar.sizeHint().height());
        EXPECT_EQ(bar.shownLabelAt(1) == bar.labelAt(1), w.whole) << w.width;
        if (!w.whole) {
            EXPECT_TRUE(bar.shownLabelAt(1).endsWith(QChar(0x2026))) << bar.shownLabelAt(1).toStdString();
        }
    }
}

TEST(SorvaneApp, EveryDropDownOpensAsAThemedList)
{
    test::UiFixture ui;
    SorvaneApp app(*ui.repository, *ui.assets);
    app.resize(1280, 720);
    app.show();
    app.goToMain();
    MainShell *shell = app.shell();
    // The shell builds a screen when it is first chosen, so each destination is visited once to
    // bring its drop-downs into being.
    for (int i = 0; i < shell->destinationCount(); ++i)
        shell->setSelectedIndex(i);
    // The crosses screen depends on the configuration, hence the null check; the herd plan is
    // opened so that its own drop-down is among those examined.
    if (auto *crosses = shell->findChild<GenomicCrossesScreen *>())
        crosses->advisor()->openHerdPlan();
    test::processEvents();
    int seen = 0;
    for (QComboBox *box : app.findChildren<QComboBox *>()) {
        ++seen;
        EXPECT_NE(qobject_cast<DropDown *>(box), nullptr) << box->objectName().toStdString();
        QStyleOptionComboBox option;
        option.initFrom(box);
        // Not the platform's menu over the field, but a list under it drawn by the style sheet.
        EXPECT_FALSE(box->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, box))
            << box->objectName().toStdString();
        // Qt's delegate for menu-like popups is a private class, so it is recognised here by its
        // class name.
        EXPECT_STRNE(box->itemDelegate()->metaObject()->className(), "QComboMenuDelegate")
            << box->objectName().toStdString();
    }
    // Guards the loop above, which would pass without checking anything if no drop-down were
    // found.
    EXPECT_GE(seen, 3) << "the advisor's, the rankings' and the plan's criterion at least";
}

TEST(SorvaneApp, ToolkitTextsFollowTheLanguage)
{
    QTranslator available;
    // Tries the Spanish catalogue on its own first: without it the expectations below could fail
    // for a reason that lies in the installation.
    if (!available.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "the toolkit's translations are not installed";
    test::UiFixture ui;
    SorvaneApp app(*ui.repository, *ui.assets);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), u"&Copiar");
    app.context().locale.setLanguage(Language::en);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), u"&Copy");
}

TEST(Startup, ShowsTheLoadErrorInTheWindow)
{
    test::HerdFixture herd;
    // An unfinished array. Unlike a damaged optional file, which just adds a notice to the loading
    // screen, this one makes the start-up show an error text.
    herd.files[QStringLiteral("crosses.json")] = "[{";
    auto repository = herd.repository();
    const auto assets = herd.assets.store();
    // The test owns the returned widget. It is declared after the repository and the assets, so it
    // is destroyed before them.
    std::unique_ptr<QWidget> content(startApplication(*repository, *assets));
    auto *text = content->findChild<QLabel *>(QStringLiteral("errorText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith(u"Could not load \"data/Sorvane/assets/*.json\"."));
    EXPECT_TRUE(text->text().contains(u"Underlying error: crosses.json: malformed JSON"));
    EXPECT_FALSE(text->text().contains(u"no breeder data bundled"))
        << "the advice to rebuild fits a build without data, not a damaged file";
}

} // namespace
} // namespace sorvane
