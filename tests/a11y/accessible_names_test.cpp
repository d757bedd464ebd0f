// A screen reader can name what a user can act on: every icon-only button has
// a name and a tooltip, every tap area and painted row a name, in both
// languages, on every main screen and the pages and sheets they open.

#include "a11y/focus_walk.h"
#include "app/main_window.h"
#include "app/sorvane_app.h"
#include "controls/accessible_name.h"
#include "controls/tap_area.h"
#include "data/relative_lookup.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "screens/glossary/glossary_screen.h"
#include "app/main_shell.h"
#include "support/crosses_fixture.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// A text field's side icon that does nothing (a magnifier); its clear button does something and counts.
bool isFieldDecoration(const QAbstractButton *button)
{
    if (!qobject_cast<const QLineEdit *>(button->parentWidget()))
        return false;
    const auto *tool = qobject_cast<const QToolButton *>(button);
    return !tool || !tool->defaultAction()
        || tool->defaultAction()->objectName() != QLatin1StringView(live::clearActionName);
}

// Everything on show in the window that a screen reader could not name.
QStringList unnamed(QWidget *root)
{
    QStringList out;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;
        if (auto *tap = qobject_cast<TapArea *>(button)) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(tap);
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                out << test::describe(tap) + u" has no name"_s;
            continue;
        }
        if (button->icon().isNull() || !button->text().isEmpty() || isFieldDecoration(button))
            continue;
        if (button->accessibleName().isEmpty())
            out << test::describe(button) + u" (icon only) has no accessible name"_s;
        if (button->toolTip().isEmpty())
            out << test::describe(button) + u" (icon only) has no tooltip"_s;
    }
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || !view->model() || view->model()->rowCount() == 0)
            continue;
        if (view->model()->index(0, 0).data(Qt::AccessibleTextRole).toString().isEmpty())
            out << test::describe(view) + u" has rows without a name"_s;
    }
    return out;
}

struct Walk
{
    test::UiFixture ui{test::crossingHerd};
    MainWindow window;
    SorvaneApp *app = nullptr;

    Walk()
    {
        app = new SorvaneApp(*ui.repository, *ui.assets);
        window.setContent(app);
        window.resize(1100, 800);
        test::showActive(&window);
        app->goToMain();
        app->context().cart.add({u"Bruma"_s, {}});
        test::processEvents();
    }

    // Checks what is on show now, in both languages.
    void expectNamed(const QString &where)
    {
        for (const Language language : {Language::es, Language::en}) {
            app->context().locale.setLanguage(language);
            test::processEvents();
            EXPECT_EQ(unnamed(app), QStringList()) << where.toStdString();
        }
    }
};

TEST(AccessibleNames, EveryMainScreenNamesItsIconButtonsTapAreasAndRows)
{
    Walk walk;
    const QStringList keys = MainShell::destinationKeys(walk.app->context());
    for (int i = 0; i < walk.app->shell()->destinationCount(); ++i) {
        walk.app->shell()->setSelectedIndex(i);
        test::processEvents();
        walk.expectNamed(keys.value(i));
    }
}

TEST(AccessibleNames, PushedPagesAndSheetsNameTheirsToo)
{
    Walk walk;
    AppContext &context = walk.app->context();
    walk.app->pushPage(new GlossaryScreen(context, true));
    test::processEvents();
    walk.expectNamed(u"glossary page"_s);
    walk.app->pushPage(new GenotypingPriorityScreen(context));
    test::processEvents();
    walk.expectNamed(u"priority list"_s);
    walk.app->pushPage(new AnimalProfileScreen(context, findRelative(*walk.ui.repository, u"Alba"_s), false));
    test::processEvents();
    walk.expectNamed(u"profile"_s);

    // The cart's sheet, with a remove button per animal.
    for (QAbstractButton *button : walk.app->findChildren<QAbstractButton *>(u"analysisCartButton"_s)) {
        if (button->isVisible()) {
            button->click();
            break;
        }
    }
    test::processEvents();
    walk.expectNamed(u"cart sheet"_s);
}

} // namespace
} // namespace sorvane
