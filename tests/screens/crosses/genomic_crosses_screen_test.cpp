/*
 * Checks that switching between the simulator and the advisor changes what is visible without
 * losing what the user set. One test drives the selector of a standalone screen by mouse. The
 * other places the screen in a MainShell, because leaving for another destination needs the shell
 * around it. That test sets up both sub-screens, leaves, returns and compares each state with what
 * it recorded before leaving.
 */
#include "controls/scroll_column.h"
#include "controls/segmented_selector.h"
#include "data/horse_repository.h"
#include "screens/crosses/advisor/mating_list_model.h"
#include "screens/crosses/cross_simulator_screen.h"
#include "screens/crosses/genomic_crosses_screen.h"
#include "screens/crosses/mating_advisor_screen.h"
#include "screens/crosses/result_section.h"
#include "app/main_shell.h"
#include "support/crosses_fixture.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QListView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

TEST(GenomicCrossesScreen, TheSelectorShowsOneSubScreenAndFollowsTheLanguage)
{
    // The labels are first expected in Spanish, before the language is switched further down.
    test::UiFixture ui(test::crossingHerd);
    GenomicCrossesScreen screen(ui.context);
    screen.resize(900, 700);
    // isVisible() is true only when the parents are shown too, so the screen has to be on display
    // before the checks.
    screen.show();
    auto *selector = screen.findChild<SegmentedSelector *>(u"crossesViewSelector"_s);
    ASSERT_TRUE(selector);
    EXPECT_EQ(screen.selectedView(), 0);
    EXPECT_EQ(selector->segments().at(0), u"Simulador 1 x 1");
    EXPECT_EQ(selector->segments().at(1), u"Asesor 1 x N");
    EXPECT_TRUE(screen.simulator()->isVisible());
    EXPECT_FALSE(screen.advisor()->isVisible());

    QTest::mouseClick(selector, Qt::LeftButton, {}, selector->segmentRect(1).center());
    EXPECT_EQ(screen.selectedView(), 1);
    EXPECT_TRUE(screen.advisor()->isVisible());
    EXPECT_FALSE(screen.simulator()->isVisible());
    // The language changes while the advisor is selected, and the selector found earlier must take
    // the new texts without being looked up again.
    ui.locale.setLanguage(Language::en);
    EXPECT_EQ(selector->segments().at(0), u"Simulator 1 x 1");
    EXPECT_EQ(selector->segments().at(1), u"Advisor 1 x N");
}

TEST(GenomicCrossesScreen, BothSubScreensKeepTheirStateAcrossSwitchesAndOtherDestinations)
{
    test::UiFixture ui(test::crossingHerd);
    MainShell shell(ui.context);
    shell.resize(1000, 700);
    shell.show();
    // indexOf gives -1 for an unknown key, which the next assertion stops before it is used as an
    // index.
    const int crosses = int(MainShell::destinationKeys(ui.context).indexOf(u"genomicCrosses"_s));
    ASSERT_GE(crosses, 0);
    shell.setSelectedIndex(crosses);
    auto *screen = qobject_cast<GenomicCrossesScreen *>(shell.screenAt(crosses));
    ASSERT_TRUE(screen);
    const HorseRepository &repo = *ui.repository;

    // A simulated cross with a flag, then the advisor with a mare, a sort key and open details.
    CrossSimulatorScreen *simulator = screen->simulator();
    simulator->chooseMare(repo.genomicByName(u"Brisa"_s));
    simulator->chooseStallion(repo.genomicByName(u"Sol"_s));
    simulator->simulate();
    test::processEvents();
    simulator->resultSection()->cycleFlag(u"bsi"_s);
    simulator->scrollArea()->verticalScrollBar()->setValue(300);
    // A scroll bar clamps what it is given to its range, so the position is read back instead of
    // assuming 300.
    const int simulatorScroll = simulator->scrollArea()->verticalScrollBar()->value();

    screen->setSelectedView(1);
    MatingAdvisorScreen *advisor = screen->advisor();
    advisor->selectAnimal(repo.genomicByName(u"Alba"_s));
    advisor->setSortKey(MatingSortKey::deltaF);
    advisor->setHideAffectedRisk(false);
    advisor->toggleExpanded(u"Padrillo 03"_s);
    test::processEvents();
    advisor->listView()->verticalScrollBar()->setValue(120);
    const int advisorScroll = advisor->listView()->verticalScrollBar()->value();
    const QString header = advisor->listModel()->headerText();

    // Two departures are combined: the advisor is left for the simulator, then the whole screen
    // for destination 0.
    screen->setSelectedView(0);
    shell.setSelectedIndex(0);
    test::processEvents();
    shell.setSelectedIndex(crosses);
    test::processEvents();
    EXPECT_EQ(screen->selectedView(), 0);
    ASSERT_TRUE(simulator->resultSection());
    EXPECT_EQ(simulator->shownCross()->mare, u"Brisa");
    // One cycleFlag call was made above, and keep is the state that it leads to.
    EXPECT_EQ(simulator->resultSection()->flag(u"bsi"_s), TraitFlag::keep);
    EXPECT_EQ(simulator->scrollArea()->verticalScrollBar()->value(), simulatorScroll);

    screen->setSelectedView(1);
    test::processEvents();
    EXPECT_EQ(advisor->selectedAnimal()->name, u"Alba");
    EXPECT_EQ(advisor->sortKey(), MatingSortKey::deltaF);
    EXPECT_FALSE(advisor->hideAffectedRisk());
    EXPECT_EQ(advisor->expandedNames(), QSet<QString>{u"Padrillo 03"_s});
    EXPECT_EQ(advisor->listModel()->headerText(), header);
    EXPECT_EQ(advisor->listView()->verticalScrollBar()->value(), advisorScroll);
}

} // namespace
} // namespace sorvane
