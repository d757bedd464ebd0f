#pragma once

#include "l10n/language.h"

class QMenu;
class QWidget;

namespace sorvane {

class RankingListModel;

// What the taps on a rank tile do, as a menu for the keyboard: the entry's
// profile, then each named animal of its breakdown (its profile when the herd
// knows it, else adding it to the list to analyse). Deletes itself when closed.
QMenu *rankTileMenu(const RankingListModel &model, int row, Language language, QWidget *parent);

} // namespace sorvane
