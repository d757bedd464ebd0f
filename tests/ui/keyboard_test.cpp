/*
 * Drives the complete application window with simulated key presses and mouse clicks, then checks
 * the page stack, the selected destination, the open sheets and the focused widget. The fixture
 * class opens the window on the main shell, and each test pushes pages or sheets before it presses
 * keys. The stack depth counts the shell as 1 and each pushed page as one more; a bottom sheet
 * adds nothing. Events must be processed after each action, before the state is read.
 */
#include "app/keyboard_navigation.h"
#include "app/main_window.h"
#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "controls/bottom_sheet.h"
#include "controls/info_buttons.h"
#include "screens/glossary_screen.h"
#include "screens/main_shell.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// The whole application on the navigation shell, in an active window, so that
// key presses reach it as a user's would.
struct KeyboardTest : ::testing::Test
{
    // Declared before the window so that it is destroyed after it: the application inside the
    // window is built on this fixture's repository and assets.
    test::UiFixture ui;
    MainWindow window;
    SorvaneApp *app = nullptr;

    KeyboardTest()
    {
        app = new SorvaneApp(*ui.repository, *ui.assets);
        window.setContent(app);
        window.show();
        app->goToMain();
        // Qt reports a focus widget only while one of its windows is active, and press() and the
        // search test both depend on that.
        QApplication::setActiveWindow(&window);
        test::processEvents();
    }

    // Sends the keys to the widget that has the focus, as real typing would, or to the application
    // widget when none has it.
    void press(QKeyCombination keys)
    {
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
    // The digit key codes are consecutive: with four destinations this is Ctrl+4, which selects
    // index 3.
    press(Qt::CTRL | Qt::Key(Qt::Key_1 + count - 1));
    EXPECT_EQ(selected(), count - 1);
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
    // The shell and two glossary pages make 3; the sheet is not counted.
    ASSERT_EQ(app->pages().depth(), 3);
    // The first digit without a destination: with four of them, Ctrl+5.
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
    // At depth 1 there is nothing left to close, so a further Esc must be harmless.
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
    // The field has the focus, so it receives this key and "cs" becomes "c".
    press(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), u"c");
    EXPECT_EQ(app->pages().depth(), 2);

    QTest::mouseClick(app->pages().top(), Qt::BackButton);
    test::processEvents();
    EXPECT_EQ(app->pages().depth(), 1);
}

TEST_F(KeyboardTest, CtrlFPutsTheCursorInTheCurrentScreensSearch)
{
    // The position is looked up by key because the list of destinations depends on the context.
    const int glossary = int(MainShell::destinationKeys(app->context()).indexOf(QStringLiteral("glossary")));
    app->shell()->setSelectedIndex(glossary);
    test::processEvents();
    // Uses the platform's first binding for Find, which is Ctrl+F on Windows and Linux.
    press(QKeySequence(QKeySequence::Find)[0]);
    auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), u"glossarySearch");

    // The same shortcut must now reach another field, which shows that it follows the screen in
    // view.
    app->shell()->setSelectedIndex(0);
    test::processEvents();
    press(QKeySequence(QKeySequence::Find)[0]);
    focused = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), u"animalsSearch");
}

} // namespace
} // namespace sorvane
