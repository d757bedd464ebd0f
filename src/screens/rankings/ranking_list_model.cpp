/*
 * Serves one ranking result to a list view and keeps a lazily filled cache of tile data beside it.
 * The cache has one slot per entry, which setResult() and invalidateTiles() empty and tileAt()
 * fills on demand. Expansion is stored by identity instead of by row, so it is unaffected by a new
 * result.
 */
#include "screens/rankings/ranking_list_model.h"

#include "controls/live.h"

namespace sorvane {

RankingListModel::RankingListModel(const UiEnvironment &env, RankTileActions actions, QObject *parent)
    : QAbstractListModel(parent)
    , m_env(env)
    , m_actions(std::move(actions))
{
    live::onLanguage(this, env, [this] { invalidateTiles(); });
}

int RankingListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries->size());
}

QVariant RankingListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return entryAt(index.row()).name;
    if (role == Qt::AccessibleDescriptionRole) {
        // Read after the name: the place in the list and the measured value.
        const RankTileData &tile = tileAt(index.row());
        QStringList parts{tile.rank, tile.value};
        if (!tile.sample.isEmpty())
            parts << tile.sample;
        return parts.join(QStringLiteral(", "));
    }
    return {};
}

void RankingListModel::setResult(std::shared_ptr<const std::vector<RankingEntry>> entries, BarBasis basis)
{
    beginResetModel();
    // A null result is stored as an empty list, so the other methods can use m_entries without a
    // check.
    m_entries = entries ? std::move(entries) : std::make_shared<const std::vector<RankingEntry>>();
    m_basis = basis;
    m_tiles.assign(m_entries->size(), std::nullopt);
    endResetModel();
}

// The reference stays valid only until the next setResult() or invalidateTiles(). A row out of
// range throws, since at() checks it.
const RankTileData &RankingListModel::tileAt(int row) const
{
    std::optional<RankTileData> &cached = m_tiles.at(std::size_t(row));
    if (!cached)
        cached = RankTileData::make(entryAt(row), m_basis, m_actions, m_env.language());
    return *cached;
}

// Identity is the address of the horse, or else of the card, so those objects must stay in place
// between results. It is null when the entry has neither, and such a row cannot be expanded.
const void *RankingListModel::identityOf(const RankingEntry &entry)
{
    if (entry.horse)
        return entry.horse;
    return entry.card;
}

bool RankingListModel::isExpanded(int row) const
{
    const void *identity = identityOf(entryAt(row));
    return identity && m_expanded.contains(identity);
}

void RankingListModel::setExpanded(int row, bool expanded)
{
    const void *identity = identityOf(entryAt(row));
    if (!identity || expanded == m_expanded.contains(identity))
        return;
    if (expanded)
        m_expanded.insert(identity);
    else
        m_expanded.remove(identity);
    emit dataChanged(index(row), index(row));
}

void RankingListModel::invalidateTiles()
{
    std::fill(m_tiles.begin(), m_tiles.end(), std::nullopt);
    // An empty list has no first or last index to report.
    if (!m_entries->empty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

} // namespace sorvane
