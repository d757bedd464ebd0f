/*
 * Builds the context menu of one ranking row from the row's tile data and the callbacks held by
 * the model; each action captures its own callback and its entry or name, so triggering it never
 * goes back to the model.
 */
#include "screens/rankings/rank_tile_menu.h"

#include "l10n/texts/access_texts.h"
#include "screens/rankings/ranking_list_model.h"

#include <QMenu>

namespace sorvane {

QMenu *rankTileMenu(const RankingListModel &model, int row, Language language, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("rankTileMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const RankTileActions &actions = model.actions();
    // Copies: an action may open a page or change the list before it runs.
    const RankingEntry entry = model.entryAt(row);
    const RankTileData tile = model.tileAt(row);
    if (actions.openEntry && !tile.openProfile.isEmpty())
        menu->addAction(tile.openProfile, menu, [open = actions.openEntry, entry] { open(entry); });
    // A link or add chip whose callback is unset is skipped, and so is a plain chip, so the menu
    // can come back empty.
    for (const RankTileData::Chip &chip : tile.chips) {
        if (chip.kind == RankTileData::Chip::Kind::link && actions.openNamed)
            menu->addAction(chip.label, menu, [open = actions.openNamed, name = chip.name] { open(name); });
        else if (chip.kind == RankTileData::Chip::Kind::add && actions.addToCart)
            menu->addAction(texts::access::addForAnalysisMenu.in(language, chip.label), menu,
                            [add = actions.addToCart, name = chip.name] { add(name); });
    }
    return menu;
}

} // namespace sorvane
