/*
 * Checks how the shell puts the cross, tree and prospective pages behind one switch, and that the
 * main shell opens it under the key "pedigree". The pages live side by side, so a pick made on one
 * survives while another is in front. Without a pedigree graph there is no switch, and the cross
 * page stands alone.
 */
#include "controls/segmented_selector.h"
#include "data/horse_repository.h"
#include "app/main_shell.h"
#include "screens/pedigree/pedigree_cross_screen.h"
#include "screens/pedigree/pedigree_shell_screen.h"
#include "screens/pedigree/pedigree_tree_screen.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

TEST(PedigreeShell, ThreePagesKeepTheirPicksWhileTheSwitchMoves)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    PedigreeShellScreen shell(ui.context);
    shell.resize(1000, 800);
    // isVisible is false for the pages of a window that is not shown, so the checks below need
    // this.
    shell.show();
    ASSERT_TRUE(shell.pageSwitch());
    EXPECT_EQ(shell.pageSwitch()->segments(), (QStringList{u"Cross F"_s, u"Tree"_s, u"Prospective"_s}));
    EXPECT_EQ(shell.selectedPage(), 0);
    EXPECT_TRUE(shell.crossPage()->isVisible());

    QTest::mouseClick(shell.pageSwitch(), Qt::LeftButton, {}, shell.pageSwitch()->segmentRect(1).center());
    EXPECT_EQ(shell.selectedPage(), 1);
    EXPECT_TRUE(shell.treePage()->isVisible());
    EXPECT_FALSE(shell.crossPage()->isVisible());
    const auto &roster = ui.repository->pedigreeGraph().roster();
    shell.treePage()->pickAnimal(&roster[0]);

    shell.setSelectedPage(2);
    shell.prospectivePage()->pickSire(&roster[1]);
    shell.setSelectedPage(1);
    // Read after the prospective page was in front: a page built anew on each switch would have
    // lost the pick.
    EXPECT_EQ(shell.treePage()->focalNode(), roster[0].node);
    shell.setSelectedPage(2);
    EXPECT_EQ(shell.prospectivePage()->sireEntry(), &roster[1]);
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(shell.pageSwitch()->segments(), (QStringList{u"Cruza F"_s, u"Árbol"_s, u"Prospectivo"_s}));
}

TEST(PedigreeShell, WithoutAGraphItIsThePairPageAlone)
{
    test::UiFixture ui([](test::HerdFixture &herd) { herd.files.remove(u"pedigree_graph.json"_s); });
    PedigreeShellScreen shell(ui.context);
    EXPECT_FALSE(shell.pageSwitch());
    EXPECT_FALSE(shell.findChild<SegmentedSelector *>());
    EXPECT_FALSE(shell.findChild<PedigreeTreeScreen *>());
    EXPECT_TRUE(shell.findChild<PedigreeCrossScreen *>());
}

TEST(PedigreeShell, IsThePedigreeDestination)
{
    test::UiFixture ui;
    MainShell shell(ui.context);
    const int index = int(MainShell::destinationKeys(ui.context).indexOf(u"pedigree"_s));
    // A key that is not found gives -1, which must not reach screenAt.
    ASSERT_GE(index, 0);
    EXPECT_TRUE(qobject_cast<PedigreeShellScreen *>(shell.screenAt(index)));
}

} // namespace
} // namespace sorvane
