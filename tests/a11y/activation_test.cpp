// Enter, Return and Space do to the focused control what a click does, for
// every kind of thing that can be clicked: buttons, chips, tap areas, painted
// cards, picker fields and the tiles of a list.

#include "a11y/focus_walk.h"
#include "controls/animal_picker_field.h"
#include "controls/selectors.h"
#include "controls/tap_area.h"
#include "controls/ui_helpers.h"
#include "screens/animals/animals_screen.h"
#include "screens/glossary/glossary_tile.h"
#include "screens/rankings/ranking_list_model.h"
#include "screens/rankings/ranking_screen.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// The control under test and how many times it has been activated so far.
struct Activatable
{
    QWidget *focus = nullptr;
    // Reads the count afresh on each call. The closures hold pointers into the Host or a reference
    // to it, so they must not be called once that Host is gone.
    std::function<int()> activations;
};

struct Host
{
    // Declared before the window so that it is destroyed after it: the controls are children of
    // the window and are built from this fixture's environment or context.
    test::UiFixture ui;
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    Host() { window.resize(800, 600); }
    UiEnvironment env() { return ui.context.env(); }
};

struct Case
{
    const char *kind;
    // Builds the control inside the given Host and returns it with its counter; the test shows the
    // window and sets the focus afterwards.
    std::function<Activatable(Host &)> make;
};

const Case kCases[] = {
    {"button",
     [](Host &h) {
         QPushButton *button = ui::button(h.env(), u"Simular"_s, "filled", &h.window);
         h.layout->addWidget(button);
         // Shared because the slot and the returned counter both outlive this function's locals
         // and must see the same number.
         auto clicks = std::make_shared<int>(0);
         QObject::connect(button, &QPushButton::clicked, [clicks] { ++*clicks; });
         return Activatable{button, [clicks] { return *clicks; }};
     }},
    {"chip",
     [](Host &h) {
         auto *chip = new ToggleChip(h.env(), u"Yeguas"_s, &h.window);
         h.layout->addWidget(chip);
         // The checked state stands in for a count: 0 before, 1 after one toggle. A key press that
         // toggled twice would end at 0 again and fail like one that did nothing.
         return Activatable{chip, [chip] { return chip->isChecked() ? 1 : 0; }};
     }},
    {"tap area",
     [](Host &h) {
         auto *tap = new TapArea(&h.window);
         tap->setMinimumSize(200, 40);
         h.layout->addWidget(tap);
         auto clicks = std::make_shared<int>(0);
         QObject::connect(tap, &TapArea::clicked, [clicks] { ++*clicks; });
         return Activatable{tap, [clicks] { return *clicks; }};
     }},
    {"painted card",
     [](Host &h) {
         auto *tile = new GlossaryTile(h.env(), u"CS"_s, false, &h.window);
         h.layout->addWidget(tile);
         return Activatable{tile, [tile] { return tile->isExpanded() ? 1 : 0; }};
     }},
    {"picker field",
     [](Host &h) {
         auto *picker = new AnimalPickerField(h.env(), h.ui.navigator, u"Elegí una yegua"_s, &h.window);
         picker->setItems({u"Alba"_s, u"Brisa"_s});
         h.layout->addWidget(picker);
         // Activation shows as a page handed to the fixture's navigator, so the number of pages is
         // the count.
         return Activatable{picker, [&h] { return int(h.ui.navigator.pages.size()); }};
     }},
    {"list tile",
     [](Host &h) {
         auto *screen = new AnimalsScreen(h.ui.context, &h.window);
         h.layout->addWidget(screen);
         QListView *list = screen->list();
         // The list takes the focus as a whole; the current index tells it which tile a key press
         // is meant for.
         list->setCurrentIndex(list->model()->index(0, 0));
         return Activatable{list, [&h] { return int(h.ui.navigator.pages.size()); }};
     }},
};

TEST(KeyActivation, EnterReturnAndSpaceActivateEachKindOnce)
{
    const struct
    {
        const char *name;
        Qt::Key key;
        // Qt reports the keypad's Enter with KeypadModifier set, so a control that accepted only
        // presses without modifiers would fail this row.
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    for (const Case &c : kCases) {
        for (const auto &k : keys) {
            SCOPED_TRACE(std::string(c.kind) + " / " + k.name);
            // A new Host for each pairing, 6 kinds by 3 keys making 18 rounds, so no checked state
            // or opened page carries over.
            Host host;
            const Activatable target = c.make(host);
            test::showActive(&host.window);
            target.focus->setFocus(Qt::TabFocusReason);
            test::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), target.focus) << "it takes the keyboard focus";
            // Showing and focusing must not activate anything; from this zero, the 1 expected
            // below is the key's work alone.
            ASSERT_EQ(target.activations(), 0);
            QTest::keyClick(target.focus, k.key, k.modifiers);
            test::processEvents();
            EXPECT_EQ(target.activations(), 1);
        }
    }
}

TEST(KeyActivation, ModifiedKeysAndOtherKeysActivateNothing)
{
    // Ctrl+Return and letters belong to shortcuts and typing, not to the focused control.
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.kind);
        Host host;
        const Activatable target = c.make(host);
        test::showActive(&host.window);
        target.focus->setFocus(Qt::TabFocusReason);
        test::processEvents();
        QTest::keyClick(target.focus, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(target.focus, Qt::Key_A);
        test::processEvents();
        EXPECT_EQ(target.activations(), 0);
    }
}

// A rank tile does different things where it is tapped; the menu key lists them.
TEST(KeyActivation, MenuKeyOnARankTileReachesItsProfile)
{
    test::UiFixture ui;
    // Set before the screen is built, because the menu entry is compared with its English text
    // below.
    ui.locale.setLanguage(Language::en);
    RankingScreen screen(ui.context);
    screen.resize(1000, 900);
    test::showActive(&screen);
    QListView *list = screen.list();
    ASSERT_GT(list->model()->rowCount(), 0);
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Menu);
    test::processEvents();
    // Looked up while still open, which needs the menu to be shown without blocking: keyClick has
    // to return first.
    auto *menu = screen.findChild<QMenu *>(u"rankTileMenu"_s);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().first()->text(), u"Open profile");
    menu->actions().first()->trigger();
    test::processEvents();
    EXPECT_EQ(ui.navigator.pages.size(), 1u) << "the first entry opens the ranked animal's profile";
    // Triggering the action directly does not hide the popup, so it is closed here while the
    // screen still exists.
    menu->close();
}

} // namespace
} // namespace sorvane
