/*
 * Sends key presses to the application in an active window and checks where the focus, the
 * selected destination and the stack of pages end up. The fixture builds the application, moves it
 * past the loading screen and activates the window; press() then delivers a key to the focused
 * widget and processes events, so an expectation right after it sees their effect. The shell lies
 * at the bottom of the page stack, so depth 1 means that no page is pushed. An open sheet does not
 * count in the depth.
 */
#include "app/keyboard_navigation.h"
#include "app/main_window.h"
#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "controls/animal_picker_field.h"
#include "controls/animal_search_page.h"
#include "controls/bottom_sheet.h"
#include "controls/info_buttons.h"
#include "screens/glossary/glossary_screen.h"
#include "app/main_shell.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// The whole application on the navigation shell, in an active window, so that
// key presses reach it as a user's would.
struct KeyboardTest : ::testing::Test
{
    // Declared before the window, since members are destroyed in reverse order: the window goes
    // first, while the repository and assets that the application was built from still exist.
    test::UiFixture ui;
    MainWindow window;
    SorvaneApp *app = nullptr;

    KeyboardTest()
    {
        app = new SorvaneApp(*ui.repository, *ui.assets);
        window.setContent(app);
        window.show();
        app->goToMain();
        // Focus belongs to the active window: without this, focusWidget() can return null and the
        // keys would go to the application widget instead of the focused control.
        QApplication::setActiveWindow(&window);
        test::processEvents();
    }

    void press(QKeyCombination keys)
    {
        // Falls back to the application when nothing has the focus, so that a shortcut can be
        // tested without first focusing a control.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : app;
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
        test::processEvents();
    }

    int selected() const { return app->shell()->selectedIndex(); }
};

TEST_F(KeyboardTest, CtrlDigitsChooseTheMainDestinationsInTheirOrder)
{
    const int count = app->shell()->destinationCount();
    ASSERT_GE(count, 2);
    press(Qt::CTRL | Qt::Key_2);
    EXPECT_EQ(selected(), 1);
    // The key codes of the digits are consecutive: with five destinations this is Key_1 + 4,
    // Ctrl+5, and chooses index 4.
    press(Qt::CTRL | Qt::Key(Qt::Key_1 + count - 1));
    EXPECT_EQ(selected(), count - 1);
    // With six destinations Ctrl+6 would choose the last one, which is selected already, so the
    // expectation holds for five and for six.
    press(Qt::CTRL | Qt::Key_6);
    EXPECT_EQ(selected(), count - 1) << "a number past the last destination changes nothing";
    press(Qt::CTRL | Qt::Key_1);
    EXPECT_EQ(selected(), 0);
}

TEST_F(KeyboardTest, CtrlDigitsOnPushedPagesCloseThemAndChooseTheDestination)
{
    const int count = app->shell()->destinationCount();
    app->pushPage(new GlossaryScreen(app->context(), true));
    app->pushPage(new GlossaryScreen(app->context(), true));
    showPhenotypeInfo(app->context().env(), *app, QStringLiteral("CS"));
    test::processEvents();
    ASSERT_EQ(app->pages().depth(), 3);
    // The first digit without a destination: with five of them, Key_1 + 5 gives Ctrl+6. A digit
    // that chooses nothing must not close the pages either.
    press(Qt::CTRL | Qt::Key(Qt::Key_1 + count));
    EXPECT_EQ(app->pages().depth(), 3) << "a number past the last destination changes nothing";
    press(Qt::CTRL | Qt::Key_2);
    EXPECT_EQ(app->pages().top(), app->shell());
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(app->findChild<BottomSheet *>(), nullptr) << "the open sheet closes too";
}

TEST_F(KeyboardTest, EscClosesTheTopmostSheetThenGoesBack)
{
    app->pushPage(new GlossaryScreen(app->context(), true));
    test::processEvents();
    ASSERT_EQ(app->pages().depth(), 2);
    showPhenotypeInfo(app->context().env(), *app, QStringLiteral("CS"));
    test::processEvents();
    ASSERT_NE(app->findChild<BottomSheet *>(), nullptr);

    press(Qt::Key_Escape);
    EXPECT_EQ(app->findChild<BottomSheet *>(), nullptr) << "the sheet goes first";
    EXPECT_EQ(app->pages().depth(), 2);
    press(Qt::Key_Escape);
    EXPECT_EQ(app->pages().depth(), 1) << "then the page";
    press(Qt::Key_Escape);
    EXPECT_EQ(app->pages().top(), app->shell()) << "the shell itself never goes";
}

TEST_F(KeyboardTest, AltLeftBackspaceAndTheMouseBackButtonGoBack)
{
    app->pushPage(new GlossaryScreen(app->context(), true));
    app->pushPage(new GlossaryScreen(app->context(), true));
    test::processEvents();
    ASSERT_EQ(app->pages().depth(), 3);
    press(Qt::ALT | Qt::Key_Left);
    EXPECT_EQ(app->pages().depth(), 2);

    // Backspace in a text field edits the text and goes nowhere.
    auto *field = app->pages().top()->findChild<QLineEdit *>(QStringLiteral("glossarySearch"));
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("cs"));
    press(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), u"c");
    EXPECT_EQ(app->pages().depth(), 2);

    // The click goes straight to the top page and not through press(), so events have to be
    // processed here before the depth is read.
    QTest::mouseClick(app->pages().top(), Qt::BackButton);
    test::processEvents();
    EXPECT_EQ(app->pages().depth(), 1);
}

TEST_F(KeyboardTest, DownAndEnterInASearchFieldReachItsList)
{
    auto *page = new AnimalSearchPage(app->context().env(), QStringLiteral("Yeguas"),
                                      {QStringLiteral("Alba"), QStringLiteral("Brisa"), QStringLiteral("Bruma")});
    app->pushPage(page);
    test::processEvents();
    auto *field = page->findChild<QLineEdit *>(QStringLiteral("animalSearchField"));
    auto *list = page->findChild<QListView *>(QStringLiteral("animalList"));
    ASSERT_TRUE(field && list);
    field->setFocus();
    // The text leaves out Alba, so the list shows Brisa in row 0 and Bruma in row 1.
    QTest::keyClicks(field, QStringLiteral("br"));
    QSignalSpy picked(page, &AnimalSearchPage::picked);

    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->currentIndex().row(), 0);
    press(Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 1);
    // The list stands at row 1: the first Up moves to row 0, the second leaves the list.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), field) << "Up on the first row goes back to the field";

    // Enter in the field picks the current row: Brisa, the second of the three.
    press(Qt::Key_Return);
    ASSERT_EQ(picked.count(), 1);
    // The signal carries the position in the full list handed to the page, not the filtered row:
    // Brisa is in row 0 here but has index 1.
    EXPECT_EQ(picked.at(0).at(0).toInt(), 1);
}

TEST_F(KeyboardTest, AfterAPickTheFocusReturnsToThePickerField)
{
    auto *host = new QWidget;
    auto *picker = new AnimalPickerField(app->context().env(), *app, Text::same(u"Yegua"), host);
    picker->setItems({QStringLiteral("Alba"), QStringLiteral("Brisa")});
    (new QVBoxLayout(host))->addWidget(picker);
    app->pushPage(host);
    test::processEvents();
    picker->setFocus(Qt::TabFocusReason);
    QSignalSpy selected(picker, &AnimalPickerField::selected);
    press(Qt::Key_Return);
    ASSERT_NE(qobject_cast<AnimalSearchPage *>(app->pages().top()), nullptr);
    // Down moves from the search field into the list, and Enter there picks the current row.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(selected.count(), 1);
    test::processEvents();
    EXPECT_EQ(app->pages().top(), host);
    EXPECT_EQ(QApplication::focusWidget(), picker);
}

TEST_F(KeyboardTest, AControlTheKeyboardReachesIsBroughtIntoView)
{
    auto *scroll = new QScrollArea;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    std::vector<QPushButton *> buttons;
    // Enough buttons to make the column taller than the viewport; otherwise the last one would be
    // in view from the start and nothing would need to scroll.
    for (int i = 0; i < 40; ++i) {
        buttons.push_back(new QPushButton(QStringLiteral("Botón %1").arg(i), body));
        column->addWidget(buttons.back());
    }
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    app->pushPage(scroll);
    test::processEvents();
    ASSERT_EQ(scroll->verticalScrollBar()->value(), 0);
    QPushButton *last = buttons.back();
    last->setFocus(Qt::TabFocusReason);
    test::processEvents();
    const QRect shown(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
    // A click does not scroll: what is clicked is in view already, and a programmatic focus stays where it is.
    buttons.front()->setFocus(Qt::OtherFocusReason);
    test::processEvents();
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
}

TEST_F(KeyboardTest, CtrlFPutsTheCursorInTheCurrentScreensSearch)
{
    // Looked up by key, since the position of a destination depends on the configuration.
    const int glossary = int(MainShell::destinationKeys(app->context()).indexOf(QStringLiteral("glossary")));
    app->shell()->setSelectedIndex(glossary);
    test::processEvents();
    press(QKeySequence(QKeySequence::Find)[0]);
    auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), u"glossarySearch");

    app->shell()->setSelectedIndex(0);
    test::processEvents();
    press(QKeySequence(QKeySequence::Find)[0]);
    focused = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), u"animalsSearch");
}

} // namespace
} // namespace sorvane
