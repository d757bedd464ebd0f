/*
 * Runs the season plan page on a small herd whose best plans can be worked out by hand. Most tests
 * go through PlanPage, which builds the screen and waits for its first plan. They then change an
 * input, wait again and read the rows, figures and notes. Planning finishes asynchronously and is
 * announced by planShown, so results may be read only after a wait. Other tests open the page from
 * the advisor through the fixture's navigator, to check what is handed over, what outlives the
 * page and what a chosen row opens.
 */
#include "data/horse_repository.h"
#include "models/cross_result.h"
#include "screens/crosses/advisor/limits_panel.h"
#include "screens/crosses/cross_simulator_screen.h"
#include "screens/crosses/genomic_crosses_screen.h"
#include "screens/crosses/herd_plan/herd_plan_list_model.h"
#include "screens/crosses/herd_plan/herd_plan_row_layout.h"
#include "screens/crosses/herd_plan/herd_plan_screen.h"
#include "screens/crosses/herd_plan/mare_selection_panel.h"
#include "screens/crosses/mating_advisor_screen.h"
#include "screens/crosses/result_section.h"
#include "support/gtest_qt_printers.h"
#include "support/log_capture.h"
#include "support/ui_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// Two stallions that the mares would all rather have the same one of, Sol:
//   Alba   × Sol 90, × Trueno 70 (a watched close relative)
//   Brisa  × Sol 85, × Trueno 80
//   Cometa × Sol 60 only
//   Duna   × Trueno 95, a capped close relative, only
//   Estrella: genotyped, no crosses on record.
void seasonHerd(test::HerdFixture &herd)
{
    // Sin Chip has no mstn entry, unlike the other mares, and is not among the five mares that the
    // tests expect. The order of the mares here is also the row order that they rely on: 0 is
    // Alba, 1 Brisa, 2 Cometa, 3 Duna and 4 Estrella.
    herd.files["horses.json"] = R"([
      {"id":"alba","name":"Alba","sex":"mare","mstn":"intermedio"},
      {"id":"brisa","name":"Brisa","sex":"mare","mstn":"sprinter"},
      {"id":"cometa","name":"Cometa","sex":"mare","mstn":"fondista"},
      {"id":"duna","name":"Duna","sex":"mare","mstn":"intermedio"},
      {"id":"estrella","name":"Estrella","sex":"mare","mstn":"intermedio"},
      {"id":"sin_chip","name":"Sin Chip","sex":"mare"},
      {"id":"sol","name":"Sol","sex":"stallion","mstn":"intermedio"},
      {"id":"trueno","name":"Trueno","sex":"stallion","mstn":"intermedio"}])";
    herd.files["crosses.json"] = R"([
      {"stallion":"Sol","mare":"Alba","score":90,"inbreedingDelta":1.0},
      {"stallion":"Trueno","mare":"Alba","score":70,"inbreedingDelta":-1.0,
       "relationship":{"code":"half_sibs","pedigreeNotation":"2x2","phi":0.125,"gate":"watch"}},
      {"stallion":"Sol","mare":"Brisa","score":85,"inbreedingDelta":2.0},
      {"stallion":"Trueno","mare":"Brisa","score":80},
      {"stallion":"Sol","mare":"Cometa","score":60,"inbreedingDelta":3.0},
      {"stallion":"Trueno","mare":"Duna","score":95,"inbreedingDelta":9.0,
       "relationship":{"code":"full_sibs","pedigreeNotation":"1x1","phi":0.25,"gate":"cap"}}])";
}

// The path is captured by value, so the returned function stays usable after the caller's string
// is gone. Locations other than the download folder get an empty path.
FolderLookup folderOnly(const QString &downloads)
{
    return [downloads](QStandardPaths::StandardLocation location) {
        return location == QStandardPaths::DownloadLocation ? downloads : QString();
    };
}

// The fixture is declared before the screen because members are built in that order: the screen
// needs ui.context when it is constructed, and it is destroyed before the fixture that it uses.
struct PlanPage
{
    explicit PlanPage(HerdPlanSettings settings = {}, FolderLookup folders = folderOnly(QDir::tempPath()))
        : screen(ui.context, settings, std::move(folders))
    {
        screen.resize(900, 900);
        waitForPlan();
    }

    // GoogleTest's fatal assertions cannot stand in a constructor, so the wait is a void method
    // that the constructor calls. A test calls it again after each change that starts a new plan.
    void waitForPlan()
    {
        // Without this check, a wait begun after the plan had been shown would sit out the full
        // five seconds and fail.
        if (screen.isPlanning()) {
            QSignalSpy shown(&screen, &HerdPlanScreen::planShown);
            ASSERT_TRUE(shown.wait(5000));
        }
        ASSERT_FALSE(screen.isPlanning());
    }
    // "Mare → Stallion" per row, "Mare → —" when unplanned.
    QStringList plan() const
    {
        QStringList rows;
        for (const HerdPlanRow &row : screen.model()->plan().rows)
            rows << row.mare + u" → "_s + (row.cross ? row.cross->stallion : u"—"_s);
        return rows;
    }
    // Figures are labels found by object name. planFigure0 to planFigure3 hold the mares planned,
    // the total, the mean ΔF and the stallions used, and the firstChoiceFigure labels count the
    // same for the first choices.
    QString figure(const char *name) const { return screen.findChild<QLabel *>(QLatin1StringView(name))->text(); }

    test::UiFixture ui{seasonHerd};
    HerdPlanScreen screen;
};

TEST(HerdPlanScreen, PlansEveryGenotypedMareAndSpreadsTheStallionsByTheMaximum)
{
    HerdPlanSettings settings;
    settings.maxMaresPerStallion = 1;
    PlanPage page(settings);
    // In Fatal mode the tester aborts as soon as the model breaks Qt's rules for item models, so
    // each replanning below also checks the model's signals and indexes.
    QAbstractItemModelTester tester(page.screen.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.ui.locale.setLanguage(Language::en);

    // The totals are sums of scores. Maximum 1 gives 90 + 80 = 170, against 70 + 85 = 155 with the
    // stallions swapped. Maximum 2 gives 90 + 80 + 60 = 230, and maximum 3 gives 90 + 85 + 60 =
    // 235. Brisa × Trueno has no ΔF and is left out of the mean: (1.0 + 3.0) / 2 = 2.0 in the
    // second case, (1.0 + 2.0 + 3.0) / 3 = 2.0 in the third.
    const struct
    {
        int maximum;
        QStringList plan;
        QString total, meanDeltaF, stallions;
    } cases[] = {
        // One mare each: Sol and Trueno go where the total is highest; Cometa, who can only have Sol, waits.
        {1,
         {u"Alba → Sol"_s, u"Brisa → Trueno"_s, u"Cometa → —"_s, u"Duna → —"_s, u"Estrella → —"_s},
         u"170"_s,
         u"+1.0%"_s,
         u"2"_s},
        // Two each: the most mares are planned first, so Cometa takes Sol's second place.
        {2,
         {u"Alba → Sol"_s, u"Brisa → Trueno"_s, u"Cometa → Sol"_s, u"Duna → —"_s, u"Estrella → —"_s},
         u"230"_s,
         u"+2.0%"_s,
         u"2"_s},
        // Three each: the plan is every mare's first choice.
        {3,
         {u"Alba → Sol"_s, u"Brisa → Sol"_s, u"Cometa → Sol"_s, u"Duna → —"_s, u"Estrella → —"_s},
         u"235"_s,
         u"+2.0%"_s,
         u"1"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.maximum);
        // If the spin box already holds the value, setValue emits no change and the wait below
        // returns at once.
        page.screen.findChild<QSpinBox *>(u"maxPerStallionSpin"_s)->setValue(c.maximum);
        page.waitForPlan();
        EXPECT_EQ(page.plan(), c.plan);
        EXPECT_EQ(page.figure("planFigure1"), c.total);
        EXPECT_EQ(page.figure("planFigure2"), c.meanDeltaF);
        EXPECT_EQ(page.figure("planFigure3"), c.stallions);
        // The first choices ignore the maximum.
        EXPECT_EQ(page.figure("firstChoiceFigure0"), u"3 of 5");
        // 90 + 85 + 60, with all three first choices falling on Sol, hence one stallion in the
        // next check.
        EXPECT_EQ(page.figure("firstChoiceFigure1"), u"235");
        EXPECT_EQ(page.figure("firstChoiceFigure3"), u"1");
    }

    // The rows say why a mare has no stallion, and which stallion she gave up.
    page.screen.setMaxMaresPerStallion(1);
    page.waitForPlan();
    const HerdPlanListModel &model = *page.screen.model();
    EXPECT_EQ(model.rowAt(1).note, u"First choice: Sol (85)");
    EXPECT_EQ(model.rowAt(1).deltaF, u"—") << "Brisa × Trueno has no ΔF";
    EXPECT_TRUE(model.rowAt(0).note.isEmpty()) << "Alba has her first choice";
    // Cometa's cross passes the filters, but Alba has taken Sol's one place. That is a different
    // reason from Duna's, whose cross is filtered out before places matter.
    EXPECT_EQ(model.rowAt(2).reason, UnplannedReason::stallionsFull);
    EXPECT_EQ(model.rowAt(3).reason, UnplannedReason::filtered) << "Duna's only cross is a capped close relative";
    EXPECT_EQ(model.rowAt(4).reason, UnplannedReason::noCrosses);
    EXPECT_EQ(model.rowAt(4).note, u"No stallion: no crosses on record for this mare");
    EXPECT_TRUE(page.screen.findChild<QLabel *>(u"herdPlanNote"_s)
                    ->text()
                    .startsWith(u"Mares given another stallion than their first choice: 2."));
}

TEST(HerdPlanScreen, FiltersAndTheMareSelectionChangeThePlan)
{
    PlanPage page;
    const HerdPlanListModel &model = *page.screen.model();

    // Letting capped close relatives in gives Duna her only stallion, with the chip that warns of it.
    page.screen.findChild<QAbstractButton *>(u"hideCappedChip"_s)->click();
    page.waitForPlan();
    ASSERT_TRUE(model.plan().rows[3].cross);
    EXPECT_EQ(model.plan().rows[3].cross->stallion, u"Trueno");
    EXPECT_FALSE(model.rowAt(3).relative.isEmpty());

    // A limit of ΔF ≤ 1.5 leaves Brisa and Cometa nothing: a cross without ΔF cannot meet it.
    page.screen.setLimitsPanelOpen(true);
    page.screen.findChild<LimitsPanel *>()->field(MatingSortKey::deltaF)->setText(u"1.5"_s);
    page.waitForPlan();
    // The typed text arrives as a number. Alba × Sol at 1.0 is within it, while Brisa × Sol at 2.0
    // and Cometa × Sol at 3.0 are not.
    EXPECT_EQ(page.screen.filters().thresholds.value(MatingSortKey::deltaF), 1.5);
    EXPECT_EQ(model.rowAt(1).reason, UnplannedReason::filtered);
    EXPECT_EQ(model.rowAt(2).reason, UnplannedReason::filtered);
    // Alba × Trueno would pass the limit too with -1.0, but the limit only filters. The ranking
    // still goes by score, 90 against 70.
    EXPECT_EQ(page.plan().value(0), u"Alba → Sol");

    // A click on a mare's row, or Space on it, unticks and ticks her.
    MareSelectionPanel *mares = page.screen.mareSelection();
    page.screen.setMarePanelOpen(true);
    // The click position comes from the list's own row rectangle, so the panel is opened and the
    // page shown before it is read.
    page.screen.show();
    QListView *list = mares->list();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    page.waitForPlan();
    EXPECT_FALSE(mares->isSelected(0));
    // An unticked mare leaves the plan altogether. She does not stay as a row without a stallion.
    EXPECT_EQ(model.rowCount(), 4);
    // Space acts on the current row, which is therefore set explicitly.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Space);
    page.waitForPlan();
    EXPECT_TRUE(mares->isSelected(0));
    EXPECT_EQ(model.rowCount(), 5);

    // "None" over the mares the search shows, then all of them again.
    mares->setSearchText(u"BR"_s);
    page.screen.findChild<QPushButton *>(u"selectNoMares"_s)->click();
    // The search for "BR" matches Brisa regardless of case, so the button unticks her alone and
    // four of the five rows remain.
    page.waitForPlan();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(page.plan().join(u", "_s).contains(u"Brisa"_s), false);
    mares->setSearchText(QString());
    page.screen.findChild<QPushButton *>(u"selectNoMares"_s)->click();
    page.waitForPlan();
    EXPECT_EQ(model.rowCount(), 0);
    // An empty selection gives a message of its own instead of a plan. The language was not
    // changed in this test, so the text is Spanish.
    EXPECT_EQ(page.screen.findChild<QLabel *>(u"herdPlanNote"_s)->text(), u"Elegí al menos una yegua para planificar.");
    EXPECT_FALSE(page.screen.findChild<QPushButton *>(u"exportCsvButton"_s)->isEnabled()) << "nothing to export";
    page.screen.findChild<QPushButton *>(u"selectAllMares"_s)->click();
    page.waitForPlan();
    EXPECT_EQ(model.rowCount(), 5);
}

TEST(HerdPlanScreen, ChangesWhilePlanningEndInThePlanOfTheNewestInputs)
{
    PlanPage page;
    // Created after the constructor has waited for the first plan, so that plan is not counted.
    QSignalSpy shown(&page.screen, &HerdPlanScreen::planShown);
    // The four changes follow each other without the event loop running in between, so no result
    // can be shown until the wait below.
    for (int maximum : {2, 3, 2, 1})
        page.screen.setMaxMaresPerStallion(maximum);
    page.waitForPlan();
    EXPECT_EQ(page.screen.model()->plan().maxMaresPerStallion, 1);
    // With one mare per stallion Cometa gets none, whereas maximum 2 or 3 would give her Sol. The
    // row therefore tells which input the plan was made for.
    EXPECT_EQ(page.plan().value(2), u"Cometa → —");
    EXPECT_EQ(shown.size(), 1) << "plans for inputs already changed are not shown";
}

TEST(HerdPlanScreen, MatingAdvisorOpensThePlanWithItsCriterionAndFilters)
{
    test::UiFixture ui{seasonHerd};
    MatingAdvisorScreen advisor(ui.context);
    // The values set here differ from the advisor's starting ones, so finding them in the plan
    // shows that they were passed on and are not the page's defaults.
    advisor.setSortKey(MatingSortKey::deltaF);
    advisor.setHideAffectedRisk(false);
    advisor.setOnlyWithPriorFoals(true);
    advisor.setLimitText(MatingSortKey::cs, u"70"_s);
    advisor.findChild<QPushButton *>(u"planSeasonButton"_s)->click();
    ASSERT_EQ(ui.navigator.pages.size(), 1u);
    auto *plan = qobject_cast<HerdPlanScreen *>(ui.navigator.pages[0].data());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->criterion(), MatingSortKey::deltaF);
    const MatingFilters filters = plan->filters();
    EXPECT_FALSE(filters.hideAffectedRisk);
    EXPECT_TRUE(filters.onlyWithPriorFoals);
    // The advisor was not told anything about capped relatives, so this filter is on from the
    // start.
    EXPECT_TRUE(filters.hideCappedRelatives);
    EXPECT_EQ(filters.thresholds.value(MatingSortKey::cs), 70.0);
    EXPECT_EQ(plan->selectedMares().size(), 5u) << "every genotyped mare, selected";
    EXPECT_EQ(plan->maxMaresPerStallion(), 3) << "the even share: five mares over two stallions, rounded up";
    // A plan that is still running is given time to finish before the page and the fixture are
    // torn down.
    QSignalSpy shown(plan, &HerdPlanScreen::planShown);
    if (plan->isPlanning()) {
        ASSERT_TRUE(shown.wait(5000));
    }
}

TEST(HerdPlanScreen, RankedByDeltaFTheValueColumnIsTheOnlyDeltaF)
{
    HerdPlanSettings settings;
    settings.criterion = MatingSortKey::deltaF;
    settings.maxMaresPerStallion = 1;
    PlanPage page(settings);
    page.ui.locale.setLanguage(Language::en);
    // Lower ΔF is better, so Alba's pair is Trueno at -1.0 and not Sol at 1.0, although Sol has
    // the higher score.
    const HerdPlanRowData &alba = page.screen.model()->rowAt(0);
    ASSERT_TRUE(alba.planned());
    EXPECT_EQ(alba.stallion, u"Trueno");
    EXPECT_EQ(alba.value, u"-1.0%");
    EXPECT_TRUE(alba.deltaF.isEmpty()) << "not a second time beside it";
    EXPECT_FALSE(alba.deltaFColumn);
    EXPECT_EQ(alba.relative, u"Half siblings (2x2)") << "the close relative, not a number";
    for (const double scale : {1.0, 1.3}) {
        // Without the ΔF column the relationship column follows the value column, for the rows and their header.
        const auto with = HerdPlanRowLayout::columns(900, scale, true);
        // The last argument says whether the row has a ΔF column. The checks below show that the
        // relationship column keeps its place and the value column moves over to where the ΔF
        // column would end.
        const auto without = HerdPlanRowLayout::columns(900, scale, false);
        EXPECT_EQ(without.deltaF.width(), 0);
        EXPECT_EQ(without.relative, with.relative);
        EXPECT_EQ(without.value.right(), with.deltaF.right());
        // The layout is not told about the column here: it takes that from the row data, whose
        // deltaFColumn is false.
        const HerdPlanRowLayout row(alba, 900, scale);
        EXPECT_EQ(row.value().right(), without.value.right());
        EXPECT_TRUE(row.deltaF().isEmpty());
    }
}

TEST(HerdPlanScreen, ARowOpensItsPairInTheCrossSimulator)
{
    test::UiFixture ui{seasonHerd};
    ui.locale.setLanguage(Language::en);
    GenomicCrossesScreen crosses(ui.context);
    crosses.resize(900, 900);
    crosses.setSelectedView(1);
    crosses.show();
    // The plan is opened from the advisor inside this screen, so that choosing a row can lead back
    // to its simulator.
    crosses.advisor()->findChild<QPushButton *>(u"planSeasonButton"_s)->click();
    ASSERT_EQ(ui.navigator.pages.size(), 1u);
    auto *plan = qobject_cast<HerdPlanScreen *>(ui.navigator.pages[0].data());
    ASSERT_NE(plan, nullptr);
    plan->resize(900, 900);
    plan->show();
    if (plan->isPlanning()) {
        QSignalSpy shown(plan, &HerdPlanScreen::planShown);
        ASSERT_TRUE(shown.wait(5000));
    }
    QListView *list = plan->findChild<QListView *>(u"herdPlanList"_s);
    ASSERT_NE(list, nullptr);
    test::processEvents();
    // Brisa's row by keyboard: the current row and Enter.
    list->setFocus();
    list->setCurrentIndex(plan->model()->index(1));
    // Copied, not referenced: the page closes on Enter and takes its model along, yet the names
    // are compared afterwards.
    const HerdPlanRow brisa = plan->model()->plan().rows[1];
    ASSERT_TRUE(brisa.cross);
    QTest::keyClick(list, Qt::Key_Return);
    test::processEvents();
    // The navigator's entry turns null when the page is destroyed, so the list keeps its size and
    // the entry itself is tested.
    EXPECT_TRUE(ui.navigator.pages[0].isNull()) << "the plan closes";
    EXPECT_EQ(crosses.selectedView(), 0);
    CrossSimulatorScreen *simulator = crosses.simulator();
    ASSERT_TRUE(simulator->chosenMare() && simulator->chosenStallion());
    EXPECT_EQ(simulator->chosenMare()->name, brisa.mare);
    EXPECT_EQ(simulator->chosenStallion()->name, brisa.cross->stallion);
    // Choosing the pair alone would leave no result section, so finding one shows that the
    // simulation ran as well.
    EXPECT_NE(simulator->findChild<ResultSection *>(), nullptr) << "the cross is simulated";
}

TEST(HerdPlanScreen, TheMareSelectionLastsAfterLeavingThePage)
{
    test::UiFixture ui{seasonHerd};
    MatingAdvisorScreen advisor(ui.context);
    auto *button = advisor.findChild<QPushButton *>(u"planSeasonButton"_s);
    button->click();
    auto *first = qobject_cast<HerdPlanScreen *>(ui.navigator.pages.back().data());
    ASSERT_NE(first, nullptr);
    // Rows 1 and 3 are Brisa and Duna, which leaves Alba, Cometa and Estrella for the comparison
    // below.
    first->mareSelection()->setSelected(1, false);
    first->mareSelection()->setSelected(3, false);
    ui.navigator.closePage(first);
    test::processEvents();
    // The first page has to be gone, so that the selection found on the second cannot come from
    // the old widget.
    ASSERT_TRUE(ui.navigator.pages.back().isNull());

    // The same advisor opens a new page. The selection must therefore have been kept outside the
    // page that was closed.
    button->click();
    auto *second = qobject_cast<HerdPlanScreen *>(ui.navigator.pages.back().data());
    ASSERT_NE(second, nullptr);
    QStringList names;
    for (const Horse *mare : second->selectedMares())
        names << mare->name;
    EXPECT_EQ(names, (QStringList{u"Alba"_s, u"Cometa"_s, u"Estrella"_s}));
    if (second->isPlanning()) {
        QSignalSpy shown(second, &HerdPlanScreen::planShown);
        ASSERT_TRUE(shown.wait(5000));
    }
}

TEST(HerdPlanScreen, TheMareSearchIsPlainTextWhateverItHolds)
{
    PlanPage page;
    MareSelectionPanel *mares = page.screen.mareSelection();
    QListView *list = mares->list();
    // Reads the names through the list's model, which means after the search has been applied, in
    // the order shown.
    const auto shown = [list] {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            names << list->model()->index(row, 0).data().toString();
        return names;
    };
    // "a (" would be an invalid regular expression and ".*" would match every name, so finding
    // nothing shows that both are taken literally. The later queries hold a control character and
    // halves of surrogate pairs, which are not valid UTF-16 on their own. The empty query brings
    // back the five mares.
    const struct
    {
        QString query;
        QStringList names;
    } cases[] = {
        {u"BRI"_s, {u"Brisa"_s}},
        {u"a ("_s, {}},
        {u".*"_s, {}},
        {u"r"_s, {u"Brisa"_s, u"Estrella"_s}},
        {QString(QChar(0x01)), {}},
        {u"Al"_s + QChar(0xD800), {}},
        {QString(QChar(0xDC00)) + u"x"_s, {}},
        {QString(), {u"Alba"_s, u"Brisa"_s, u"Cometa"_s, u"Duna"_s, u"Estrella"_s}},
    };
    test::LogCapture log;
    for (const auto &c : cases) {
        mares->setSearchText(c.query);
        EXPECT_EQ(shown(), c.names) << c.query.toStdString();
    }
    // Qt logs a warning naming QRegularExpression when an invalid pattern is used, so a search
    // that built a pattern from the text would show up here even if its result were right.
    EXPECT_TRUE(log.lines().filter(u"QRegularExpression"_s).isEmpty()) << log.lines().join(u'\n').toStdString();
}

TEST(HerdPlanScreen, ExportWritesThePlanShownAsCsv)
{
    // Declared before the page, so the folder is removed only after the page is destroyed. Passing
    // it as the download folder keeps the test out of the user's own.
    QTemporaryDir downloads;
    HerdPlanSettings settings;
    settings.maxMaresPerStallion = 1;
    PlanPage page(settings, folderOnly(downloads.path()));
    // The spy must exist before the click, or the signal could be missed.
    QSignalSpy finished(&page.screen, &HerdPlanScreen::exportFinished);
    auto *button = page.screen.findChild<QPushButton *>(u"exportCsvButton"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isEnabled()) << "while the file is written";
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    // The last part of the name is the criterion, the same "cs" that stands in the rows of the
    // file.
    const QString path = QDir(downloads.path()).filePath(u"Plan_de_cruzas_cs.csv"_s);
    ASSERT_EQ(page.ui.navigator.messages.size(), 1);
    EXPECT_EQ(page.ui.navigator.messages[0], u"Guardado: "_s + QDir::toNativeSeparators(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are compared with the shown plan's own CSV, so the export cannot differ from what
    // is on the page.
    EXPECT_EQ(file.readAll(), page.screen.model()->plan().csv());
    EXPECT_TRUE(page.screen.model()->plan().csv().contains("Brisa;Trueno;cs;80"));
}

TEST(HerdPlanScreen, LanguageAndTextSizeChangeInPlaceAndKeepTheInputs)
{
    HerdPlanSettings settings;
    settings.maxMaresPerStallion = 1;
    PlanPage page(settings);
    // Index 4 is Estrella. Without her four mares are selected, and with maximum 1 two of them get
    // a stallion: "2 de 4".
    page.screen.mareSelection()->setSelected(4, false);
    page.screen.setMarePanelOpen(true);
    page.waitForPlan();
    const HerdPlanListModel *model = page.screen.model();
    // The pointers are kept to prove later that the same objects were retranslated and not
    // rebuilt.
    QLabel *figureLabel = page.screen.findChild<QLabel *>(u"planFigure0"_s);
    auto *maresChip = page.screen.findChild<QAbstractButton *>(u"maresChip"_s);
    EXPECT_EQ(maresChip->text(), u"Yeguas: 4 de 5");
    EXPECT_EQ(figureLabel->text(), u"2 de 4");
    EXPECT_EQ(model->rowAt(1).note, u"1.ª elección: Sol (85)");

    QSignalSpy shown(&page.screen, &HerdPlanScreen::planShown);
    page.ui.locale.setLanguage(Language::en);
    page.ui.textScale.setValue(1.3);
    // Checked straight after the changes, before the event loop runs, so a plan started by either
    // of them would still be in progress.
    EXPECT_FALSE(page.screen.isPlanning()) << "nothing is planned again";
    EXPECT_EQ(shown.size(), 0);
    EXPECT_EQ(page.screen.model(), model);
    EXPECT_EQ(page.screen.findChild<QLabel *>(u"planFigure0"_s), figureLabel) << "the same widgets";
    EXPECT_EQ(maresChip->text(), u"Mares: 4 of 5");
    EXPECT_EQ(figureLabel->text(), u"2 of 4");
    EXPECT_EQ(model->rowAt(1).note, u"First choice: Sol (85)");
    EXPECT_EQ(page.screen.findChild<QComboBox *>(u"criterionCombo"_s)->currentText(), u"Compatibility (CS)");
    EXPECT_EQ(page.screen.maxMaresPerStallion(), 1);
    EXPECT_FALSE(page.screen.mareSelection()->isSelected(4));
    // The page is never shown in this test. isVisibleTo tells whether the panel would be visible
    // if the page were.
    EXPECT_TRUE(page.screen.mareSelection()->isVisibleTo(&page.screen));

    // The + beside the maximum steps it and plans again.
    page.screen.findChild<QPushButton *>(u"moreMaresButton"_s)->click();
    page.waitForPlan();
    EXPECT_EQ(page.screen.model()->plan().maxMaresPerStallion, 2);
    // With a second place at Sol, Cometa is planned, so the step from 1 to 2 reached the planner
    // and not just the field.
    EXPECT_EQ(page.plan().value(2), u"Cometa → Sol");
}

} // namespace
} // namespace sorvane
