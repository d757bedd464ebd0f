#include "controls/sort_button.h"

#include "app/app_context.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QActionGroup>
#include <QMenu>

namespace sorvane {

SortButton::SortButton(AppContext &context, HorseSortMode mode, QWidget *parent)
    : QToolButton(parent)
    , m_context(context)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("sortButton"));
    setIcon(makeIcon(Icon::sort, color::qt(color::muted), 22));
    setIconSize(QSize(22, 22));
    setCursor(Qt::PointingHandCursor);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("sortMenu"));
    connect(this, &QToolButton::clicked, this, &SortButton::openMenu);
    connect(&context.locale, &LocaleService::changed, this, &SortButton::rebuildMenu);
    rebuildMenu();
}

QString SortButton::label(const AppContext &context, HorseSortMode mode)
{
    switch (mode) {
    case HorseSortMode::name:
        return context.t(u"Nombre (A-Z)", u"Name (A-Z)");
    case HorseSortMode::year:
        return context.t(u"Año (más reciente)", u"Year (newest)");
    case HorseSortMode::importance:
        return context.t(u"Importancia", u"Importance");
    case HorseSortMode::ps:
        return context.t(u"Puntaje de Rendimiento", u"Performance Score");
    }
    return {};
}

void SortButton::setMode(HorseSortMode mode)
{
    m_mode = mode;
    rebuildMenu();
}

void SortButton::rebuildMenu()
{
    setToolTip(m_context.locale.texts().sortTooltip());
    m_menu->clear();
    auto *group = new QActionGroup(m_menu);
    for (const HorseSortMode mode :
         {HorseSortMode::name, HorseSortMode::year, HorseSortMode::importance, HorseSortMode::ps}) {
        QAction *action = m_menu->addAction(label(m_context, mode));
        action->setCheckable(true);
        action->setChecked(mode == m_mode);
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, mode] {
            m_mode = mode;
            emit modeChosen(mode);
        });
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
