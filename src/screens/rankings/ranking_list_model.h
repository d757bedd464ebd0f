#pragma once

#include "models/ranking.h"
#include "screens/rankings/rank_tile_data.h"
#include "services/ui_environment.h"

#include <QAbstractListModel>
#include <QSet>

#include <memory>
#include <optional>
#include <vector>

namespace sorvane {

// The tiles of the rankings list: the entries of one result. A tile's texts
// are worked out when it is first painted and renewed after a change of
// language. Which tiles are expanded is remembered per animal, so a tile stays
// open while the list is filtered or re-ranked around it.
class RankingListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    RankingListModel(const UiEnvironment &env, RankTileActions actions, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Shows the entries of a new result.
    void setResult(std::shared_ptr<const std::vector<RankingEntry>> entries, BarBasis basis);
    const RankingEntry &entryAt(int row) const { return m_entries->at(std::size_t(row)); }
    BarBasis basis() const { return m_basis; }
    const RankTileData &tileAt(int row) const;
    const RankTileActions &actions() const { return m_actions; }

    bool isExpanded(int row) const;
    void setExpanded(int row, bool expanded);
    // The animal a row stands for, the same across results.
    static const void *identityOf(const RankingEntry &entry);

private:
    // Forgets every worked-out tile (after a change of language).
    void invalidateTiles();

    UiEnvironment m_env;
    RankTileActions m_actions;
    std::shared_ptr<const std::vector<RankingEntry>> m_entries = std::make_shared<std::vector<RankingEntry>>();
    BarBasis m_basis = BarBasis::absolute;
    mutable std::vector<std::optional<RankTileData>> m_tiles;
    QSet<const void *> m_expanded;
};

} // namespace sorvane
