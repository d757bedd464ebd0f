// Tab from the top of a screen visits its controls in the order the eye reads
// them (rows top to bottom, left to right), never stops on something that does
// nothing, and stays inside an open sheet.

#include "a11y/focus_walk.h"
#include "app/main_window.h"
#include "app/sorvane_app.h"
#include "controls/analysis_cart_button.h"
#include "controls/bottom_sheet.h"
#include "screens/animals/animals_screen.h"
#include "screens/crosses/cross_simulator_screen.h"
#include "app/main_shell.h"
#include "screens/rankings/ranking_screen.h"
#include "support/crosses_fixture.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

QStringList describeAll(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << test::describe(w);
    return out;
}

// A stop for Tab that a user could do nothing with.
bool isDeadStop(const QWidget *widget)
{
    if (qobject_cast<const QScrollArea *>(widget))
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !(label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    return widget->metaObject() == &QWidget::staticMetaObject || widget->metaObject() == &QFrame::staticMetaObject;
}

// The checks every screen shares: visual order, no dead stops, and the named controls among the stops.
void expectTabFollowsTheEye(QWidget *window, const QStringList &mustVisit)
{
    const QList<QWidget *> visited = test::tabRound(window);
    const QStringList names = describeAll(visited);
    ASSERT_FALSE(visited.isEmpty());
    EXPECT_EQ(test::visualOrderBreaks(window, visited), QStringList()) << names.join(u", ").toStdString();
    for (const QWidget *w : visited)
        EXPECT_FALSE(isDeadStop(w)) << test::describe(w).toStdString() << " takes the focus but does nothing";
    for (const QString &name : mustVisit) {
        const bool found =
            std::any_of(visited.begin(), visited.end(), [&](QWidget *w) { return w->objectName() == name; });
        EXPECT_TRUE(found) << name.toStdString() << " is never reached; visited: " << names.join(u", ").toStdString();
    }
}

TEST(FocusOrder, ListScreenGoesFromTheBarThroughSearchSortAndTabsToTheList)
{
    test::UiFixture ui;
    AnimalsScreen screen(ui.context);
    screen.resize(1000, 700);
    test::showActive(&screen);
    expectTabFollowsTheEye(&screen, {u"animalsSearch"_s, u"animalsTabs"_s, u"animalsList"_s});
}

TEST(FocusOrder, FormScreenGoesDownThePickersToTheButtonAndTheResult)
{
    test::UiFixture ui(test::crossingHerd);
    CrossSimulatorScreen screen(ui.context);
    screen.resize(900, 2400); // tall enough to hold the whole result without scrolling
    screen.chooseMare(ui.repository->genomicByName(u"Alba"_s));
    screen.chooseStallion(ui.repository->genomicByName(u"Sol"_s));
    screen.simulate();
    test::showActive(&screen);
    expectTabFollowsTheEye(&screen, {u"marePicker"_s, u"stallionPicker"_s, u"simulateButton"_s});
}

TEST(FocusOrder, PaintedListScreenReachesItsControlsThenTheTiles)
{
    test::UiFixture ui;
    RankingScreen screen(ui.context);
    screen.resize(1000, 900);
    test::showActive(&screen);
    expectTabFollowsTheEye(&screen, {u"rankingList"_s});
}

// A sheet opened from the keyboard keeps the focus inside it, in order, and gives
// it back to the button that opened it when it closes.
TEST(FocusOrder, SheetKeepsTabInsideAndGivesTheFocusBackOnEscape)
{
    test::UiFixture ui;
    MainWindow window;
    auto *app = new SorvaneApp(*ui.repository, *ui.assets);
    window.setContent(app);
    window.resize(1000, 800);
    test::showActive(&window);
    app->goToMain();
    app->context().cart.add({u"Cometa Azul"_s, {}});
    app->context().cart.add({u"Bruma"_s, {}});
    test::processEvents();

    AnalysisCartButton *opener = nullptr;
    for (AnalysisCartButton *button : app->findChildren<AnalysisCartButton *>()) {
        if (button->isVisible())
            opener = button;
    }
    ASSERT_NE(opener, nullptr);
    opener->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opener, Qt::Key_Return);
    test::processEvents();
    auto *sheet = app->findChild<BottomSheet *>();
    ASSERT_NE(sheet, nullptr) << "Enter on the cart button opens its sheet";

    const QList<QWidget *> visited = test::tabRound(&window, true);
    ASSERT_FALSE(visited.isEmpty());
    for (QWidget *w : visited)
        EXPECT_TRUE(sheet->isAncestorOf(w)) << test::describe(w).toStdString() << " lies behind the sheet";
    EXPECT_EQ(test::visualOrderBreaks(&window, visited), QStringList())
        << describeAll(visited).join(u", ").toStdString();
    EXPECT_EQ(visited.size(), 4) << "clear, two removes, export: " << describeAll(visited).join(u", ").toStdString();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    test::processEvents();
    EXPECT_EQ(app->findChild<BottomSheet *>(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), opener);
}

} // namespace
} // namespace sorvane
