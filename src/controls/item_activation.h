#pragma once

#include <QModelIndex>

#include <functional>

class QAbstractItemView;

namespace sorvane::itemActivation {

// Enter, Return and Space on a list's current item do what a click on it does
// (open it, unfold it, tick it). The arrow keys already move the current item;
// the list's delegate marks it while the keyboard has the focus.
void onKeys(QAbstractItemView *view, std::function<void(const QModelIndex &)> activate);

// The menu key (or Shift+F10) on the current item asks for its menu, to be
// shown at `where` (global coordinates, under the item): a keyboard way to the
// several things a tap on different parts of a painted item does.
void onMenuKey(QAbstractItemView *view, std::function<void(const QModelIndex &, const QPoint &where)> showMenu);

} // namespace sorvane::itemActivation
