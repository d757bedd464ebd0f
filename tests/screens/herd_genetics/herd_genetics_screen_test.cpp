#include "controls/segmented_selector.h"
#include "controls/tap_area.h"
#include "data/herd_genetics_run.h"
#include "data/horse_repository.h"
#include "screens/herd_genetics/f_trend_chart.h"
#include "screens/herd_genetics/herd_genetics_screen.h"
#include "screens/pedigree/pedigree_shell_screen.h"
#include "screens/pedigree/pedigree_tree_screen.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

QString textOf(const QWidget &page, const QString &name)
{
    const auto *label = page.findChild<QLabel *>(name);
    return label ? label->text() : u"(missing)"_s;
}

// The fixture's roster: Pampa Alta (2012, Sire A × Dam B) and Tordillo (2000,
// Sire A × unknown); the last ten years of records hold Pampa Alta alone.
TEST(HerdGeneticsScreen, ShowsProgressThenTheFiguresOfTheChosenPopulation)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    HerdGeneticsScreen page(ui.context);
    page.resize(1000, 900);
    page.show();
    QWidget *content = page.findChild<QWidget *>(u"herdGeneticsContent"_s);
    ASSERT_TRUE(content);
    QTRY_VERIFY(content->isVisible());
    EXPECT_FALSE(page.findChild<QWidget *>(u"herdGeneticsWaiting"_s)->isVisible());

    EXPECT_EQ(textOf(page, u"herdPopulationLine"_s), u"1 of the breeder's animals born from 2003 to 2012."_s);
    EXPECT_EQ(textOf(page, u"herdFigureValue0"_s), u"2.0"_s); // fe: Sire A and Dam B, one half each
    EXPECT_EQ(textOf(page, u"herdFigureValue1"_s), u"2.0"_s);
    EXPECT_EQ(textOf(page, u"herdFigureValue2"_s), u"—"_s); // one generation of pedigree: no ΔF, no Ne
    EXPECT_EQ(textOf(page, u"herdFigureValue3"_s), u"1"_s);
    const auto *first = page.findChild<TapArea *>(u"herdAncestor0"_s);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->accessibleName(), u"Sire A"_s);
    EXPECT_EQ(first->findChild<QLabel *>(u"herdAncestorShare"_s)->text(), u"50.00 %"_s);

    // The genotyped herd: Pampa Alta is the one genotyped animal of the roster.
    page.setPopulation(ReferencePopulation::genotypedHerd);
    EXPECT_EQ(textOf(page, u"herdPopulationLine"_s), u"1 genotyped animals with a recorded pedigree."_s);
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(textOf(page, u"herdPopulationLine"_s), u"1 animales genotipados con pedigrí registrado."_s);

    // The chart keeps the years of the breeder's animals: 2000 and 2012.
    ASSERT_EQ(page.chart()->shownYears().size(), 2u);
    page.setYearRange(2); // the last 20 years, from 1993: both
    EXPECT_EQ(page.chart()->shownYears().size(), 2u);
    page.chart()->setFromYear(2001);
    ASSERT_EQ(page.chart()->shownYears().size(), 1u);
    EXPECT_EQ(page.chart()->shownYears()[0].year, 2012);
}

TEST(HerdGeneticsScreen, AncestorsAndInformationButtonsOpenWhatTheySay)
{
    test::UiFixture ui;
    HerdGeneticsRun run(*ui.repository);
    run.waitForResult();
    ui.context.herdGenetics = &run;
    HerdGeneticsScreen page(ui.context);
    page.show();
    auto *first = page.findChild<TapArea *>(u"herdAncestor0"_s);
    ASSERT_TRUE(first);
    first->click();
    ASSERT_EQ(ui.navigator.pages.size(), 1u);
    auto *tree = qobject_cast<PedigreeTreeScreen *>(ui.navigator.pages.back().data());
    ASSERT_TRUE(tree); // Sire A has no record of its own: its pedigree tree opens
    EXPECT_EQ(tree->focalNode(), 0);

    for (int i = 0; i < 4; ++i) {
        auto *info = page.findChild<QToolButton *>(u"herdFigureInfo%1"_s.arg(i));
        ASSERT_TRUE(info) << i;
        info->click();
    }
    EXPECT_EQ(ui.navigator.sheets.size(), 4u);
}

TEST(HerdGeneticsScreen, IsPushedFromThePedigreeDestination)
{
    test::UiFixture ui;
    PedigreeShellScreen shell(ui.context);
    auto *button = shell.findChild<QToolButton *>(u"herdGeneticsButton"_s);
    ASSERT_TRUE(button);
    button->click();
    ASSERT_EQ(ui.navigator.pages.size(), 1u);
    EXPECT_TRUE(qobject_cast<HerdGeneticsScreen *>(ui.navigator.pages.back().data()));
}

} // namespace
} // namespace sorvane

namespace sorvane {
namespace {

// Foal: Tordillo (Sire A × unknown) × Pampa Alta (Sire A × Dam B), so Sire A
// stands on both sides.
TEST(BloodOfTheMainAncestors, ListsTheSharesBesideTheCrosses)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    PedigreeTreeScreen foal(ui.context, false, 4);
    ASSERT_TRUE(foal.findChild<QWidget *>(u"bloodCard"_s));
    EXPECT_EQ(textOf(foal, u"bloodName0"_s), u"Sire A"_s);
    EXPECT_EQ(textOf(foal, u"bloodShare0"_s), u"50.00 %"_s);
    EXPECT_EQ(textOf(foal, u"bloodName1"_s), u"Dam B"_s);
    EXPECT_EQ(textOf(foal, u"bloodShare1"_s), u"25.00 %"_s);
    EXPECT_FALSE(foal.findChild<QLabel *>(u"bloodName2"_s)); // the parents give one half each, nothing more

    // Pampa Alta has nothing beyond her parents.
    PedigreeTreeScreen pampa(ui.context, false, 2);
    EXPECT_FALSE(pampa.findChild<QLabel *>(u"bloodName0"_s));
}

} // namespace
} // namespace sorvane

namespace sorvane {
namespace {

TEST(HerdGeneticsExports, TheTrendTableAndChartReachTheFolderAndAFailureIsSaid)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    HerdGeneticsRun run(*ui.repository);
    run.waitForResult();
    ui.context.herdGenetics = &run;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    HerdGeneticsScreen page(ui.context, [&folder](QStandardPaths::StandardLocation) { return folder.path(); });
    page.show();

    struct Case
    {
        const char *button;
        QString file;
        QByteArray start;
    } cases[] = {
        {"herdExportTrend", u"Genetica_tendencia_F.csv"_s,
         "\xEF\xBB\xBFyear;animals;mean_f;mean_equivalent_generations\n2000;1;0.000000;0.50\n2012;1;0.000000;1.00\n"},
        {"herdExportAncestors", u"Genetica_ancestros_recientes.csv"_s,
         "\xEF\xBB\xBFrank;ancestor;marginal_share;contribution;descendants_in_reference\n"
         "1;Sire A;0.500000;0.500000;1\n2;Dam B;0.500000;0.500000;1\n"},
        {"herdExportChart", u"Genetica_tendencia_F.png"_s, "\x89PNG"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        QSignalSpy finished(&page, &HerdGeneticsScreen::exportFinished);
        auto *button = page.findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_TRUE(button);
        button->click();
        EXPECT_FALSE(button->isEnabled()); // one export at a time
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_TRUE(finished.front().front().toBool());
        EXPECT_TRUE(button->isEnabled());
        QFile file(folder.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.start));
        ASSERT_FALSE(ui.navigator.messages.isEmpty());
        EXPECT_TRUE(ui.navigator.messages.back().contains(c.file));
    }
    const QImage chart = page.chartImage();
    EXPECT_EQ(chart.size(), QSize(1600, 900));

    // A folder that cannot be written to: the message says so and no file appears.
    HerdGeneticsScreen refused(ui.context, [](QStandardPaths::StandardLocation) { return u"/proc/refused"_s; });
    QSignalSpy finished(&refused, &HerdGeneticsScreen::exportFinished);
    refused.exportTrend();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(finished.front().front().toBool());
    EXPECT_TRUE(ui.navigator.messages.back().startsWith(u"Export failed: "_s))
        << qPrintable(ui.navigator.messages.back());
}

} // namespace
} // namespace sorvane
