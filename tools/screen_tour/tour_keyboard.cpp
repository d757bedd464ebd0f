// The keyboard and pointer marks in the screen tour: the focus ring on a
// control, on a list's current tile and inside a sheet, and the hover states of
// the navigation bar, a title-bar button and a card.

#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "controls/analysis_cart_sheet.h"
#include "controls/animal_picker_field.h"
#include "controls/bottom_sheet.h"
#include "controls/navigation_bar.h"
#include "controls/sort_button.h"
#include "screens/glossary/glossary_tile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>

namespace sorvane::tour {

namespace {

// Gives a widget the focus as the Tab key would, in the active window.
void focusByKeyboard(SorvaneApp &app, QWidget *widget)
{
    // Qt gives a widget the keyboard focus only while its window is active, so the window is
    // activated first.
    QApplication::setActiveWindow(app.window());
    // The reason tells the widget that the focus came from the keyboard, which lets it be told
    // apart from a mouse click.
    widget->setFocus(Qt::TabFocusReason);
}

// Finds a descendant of the app by type, and by object name if one is given; the default null name
// matches every object of the type.
template<class T>
T *firstVisible(SorvaneApp &app, const char *what, const QString &name = {})
{
    for (T *widget : app.findChildren<T *>(name)) {
        // isVisible() is false when any parent is hidden, so matches on pages that are not showing
        // are passed over.
        if (widget->isVisible())
            return widget;
    }
    throw ShotFailure(std::string("not on show: ") + what);
}

// Makes a widget paint as if the pointer were over it.
void hover(QWidget *widget)
{
    // No pointer is moved. The attribute is what underMouse() reports, so this works for widgets
    // that paint their hover state from it; update() then schedules the repaint.
    widget->setAttribute(Qt::WA_UnderMouse);
    widget->update();
}

} // namespace

std::vector<Shot> keyboardShots()
{
    std::vector<Shot> shots;
    shots.push_back({QStringLiteral("keyboard_animals_tile"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("animals"));
                         auto *list = firstVisible<QAbstractItemView>(app, "the animals list");
                         focusByKeyboard(app, list);
                         // The current row is set after the focus, because an item view without a
                         // current item may choose one itself when it gains focus by Tab. Row 1
                         // puts the mark on the second tile.
                         list->setCurrentIndex(list->model()->index(1, 0));
                     }});
    shots.push_back({QStringLiteral("keyboard_animals_sort"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("animals"));
                         focusByKeyboard(app, firstVisible<SortButton>(app, "the sort button"));
                     }});
    shots.push_back({QStringLiteral("keyboard_crosses_picker"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("genomicCrosses"));
                         focusByKeyboard(app, firstVisible<AnimalPickerField>(app, "a picker field"));
                     }});
    shots.push_back({QStringLiteral("keyboard_rankings_tile"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("rankings"));
                         // The object name picks this list out from other item views that may be
                         // visible at the same time.
                         auto *list =
                             firstVisible<QAbstractItemView>(app, "the ranking list", QStringLiteral("rankingList"));
                         focusByKeyboard(app, list);
                         list->setCurrentIndex(list->model()->index(0, 0));
                     }});
    shots.push_back({QStringLiteral("keyboard_glossary_tile"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("glossary"));
                         focusByKeyboard(app, firstVisible<GlossaryTile>(app, "a glossary tile"));
                     }});
    shots.push_back(
        {QStringLiteral("keyboard_cart_sheet"), [](SorvaneApp &app) {
             // Two entries go into the cart before the sheet is built, so that it has rows with
             // remove buttons to focus.
             app.context().cart.add({QStringLiteral("Torcaza Brava"), QString()});
             app.context().cart.add({QStringLiteral("Brisera Norte"), QString()});
             app.showSheet(new BottomSheet(new AnalysisCartSheet(app.context().env(), app.context().cart, app), true));
             // The search has to follow showSheet(), since only visible buttons count; of several
             // remove buttons the first one found gets the focus.
             focusByKeyboard(app, firstVisible<QToolButton>(app, "a remove button", QStringLiteral("removeFromCart")));
         }});
    shots.push_back({QStringLiteral("pointer_hover"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("glossary"));
                         auto *bar = firstVisible<NavigationBar>(app, "the navigation bar");
                         // The bar is sent a real move event, not the attribute that hover() sets,
                         // because the event carries a position and so can single out one entry.
                         // It holds the centre of entry 1 in both local and global coordinates,
                         // with no button pressed.
                         QMouseEvent move(QEvent::MouseMove, bar->entryRect(1).center(),
                                          bar->mapToGlobal(bar->entryRect(1).center()), Qt::NoButton, Qt::NoButton,
                                          Qt::NoModifier);
                         // sendEvent() delivers at once and does not take ownership, so an event
                         // on the stack will do.
                         QApplication::sendEvent(bar, &move);
                         // The tile is marked after the move event, so one picture shows both
                         // hover states.
                         hover(firstVisible<GlossaryTile>(app, "a glossary tile"));
                     }});
    return shots;
}

} // namespace sorvane::tour
