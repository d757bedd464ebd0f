#pragma once

#include "data/horse_sort.h"
#include "l10n/text.h"
#include "services/ui_environment.h"

#include <QToolButton>

class QMenu;

namespace sorvane {

// The sort menu of animal lists: the four orders, the current one checked.
class SortButton : public QToolButton
{
    Q_OBJECT
public:
    SortButton(const UiEnvironment &env, HorseSortMode mode, QWidget *parent = nullptr);

    HorseSortMode mode() const { return m_mode; }
    void setMode(HorseSortMode mode);
    // The menu as it opens now (built afresh in the current language).
    QMenu *menu() const { return m_menu; }
    static Text label(HorseSortMode mode);

signals:
    // Also emitted when the current order is chosen again.
    void modeChosen(sorvane::HorseSortMode mode);

private:
    void openMenu();
    void rebuildMenu();

    UiEnvironment m_env;
    HorseSortMode m_mode;
    QMenu *m_menu = nullptr;
};

} // namespace sorvane
