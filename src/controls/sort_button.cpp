/*
 * Opens a menu of sort orders under a tool button. m_mode is the one record of the current order:
 * rebuildMenu() makes the actions anew from it, and a chosen action writes it back. The choice
 * then leaves the button as modeChosen().
 */
#include "controls/sort_button.h"

#include "controls/live.h"
#include "l10n/texts/controls_texts.h"
#include "l10n/texts/shell_texts.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QActionGroup>
#include <QMenu>

namespace sorvane {

SortButton::SortButton(const UiEnvironment &env, HorseSortMode mode, QWidget *parent)
    : QToolButton(parent)
    , m_env(env)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("sortButton"));
    setIcon(makeIcon(Icon::sort, palette::qt(palette::muted), 22));
    setIconSize(QSize(22, 22));
    setCursor(Qt::PointingHandCursor);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("sortMenu"));
    connect(this, &QToolButton::clicked, this, &SortButton::openMenu);
    live::setToolTip(this, env, texts::shell::sortTooltip);
    // The menu is rebuilt when it opens; only an open menu has to follow the language.
    live::onLanguage(m_menu, env, [this] { rebuildMenu(); });
}

Text SortButton::label(HorseSortMode mode)
{
    switch (mode) {
    case HorseSortMode::name:
        return texts::controls::sortByName;
    case HorseSortMode::year:
        return texts::controls::sortByYear;
    case HorseSortMode::importance:
        return texts::controls::sortByImportance;
    case HorseSortMode::ps:
        return texts::controls::performanceScore;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new one is not handled.
    return texts::controls::sortByName;
}

// Does not emit modeChosen(), so an owner can set the order without hearing its own change back.
void SortButton::setMode(HorseSortMode mode)
{
    m_mode = mode;
    rebuildMenu();
}

void SortButton::rebuildMenu()
{
    // Deletes the actions the menu owns, so a pointer to an action does not outlive a rebuild.
    m_menu->clear();
    auto *group = new QActionGroup(m_menu);
    for (const HorseSortMode mode :
         {HorseSortMode::name, HorseSortMode::year, HorseSortMode::importance, HorseSortMode::ps}) {
        QAction *action = m_menu->addAction(m_env.text(label(mode)));
        action->setCheckable(true);
        action->setChecked(mode == m_mode);
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, mode] {
            m_mode = mode;
            emit modeChosen(mode);
        });
        // Highlights the current order, so the arrow keys start from it.
        if (mode == m_mode)
            m_menu->setActiveAction(action);
    }
}

void SortButton::openMenu()
{
    rebuildMenu();
    // Non-blocking: the choice arrives through the actions.
    m_menu->popup(mapToGlobal(QPoint(0, height())));
}

} // namespace sorvane
