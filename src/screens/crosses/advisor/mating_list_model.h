#pragma once

#include "screens/crosses/advisor/mating_tile_data.h"
#include "services/ui_environment.h"

#include <QAbstractListModel>
#include <QSet>

#include <optional>
#include <vector>

namespace sorvane {

// The rows of the advisor's list for one ranking: a header with the counts,
// one tile per ranked candidate, the herd note and, when some candidates have
// no value for the criterion, the block that names them. A tile's texts are
// worked out when it is first needed and renewed after a change of language;
// a new ranking replaces the rows at once and costs nothing per candidate
// until the tile is drawn.
class MatingListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum class RowKind { header, tile, herdNote, noValue };

    MatingListModel(const UiEnvironment &env, QObject *parent = nullptr);

    void setResult(MatingResult result, bool pickMare, MatingSortKey sortKey, const QSet<QString> &expanded);
    // Opens and closes details; rows whose state changes are redrawn.
    void setExpanded(const QSet<QString> &expanded);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const MatingResult &result() const { return m_result; }
    bool pickMare() const { return m_pickMare; }
    RowKind kindAt(int row) const;
    // The tile of a row of kind tile.
    const MatingTileData &tileAt(int row) const;
    const CrossResult *crossAt(int row) const;
    // The row of the candidate's tile, or -1.
    int rowOf(const QString &candidate) const;

    // The header: "N/T ranked", with the filtered-out and no-value counts when above 0.
    QString headerText() const;
    QString headerNote() const;
    QString herdNote() const;
    // The no-value block: its title with the count, and the names sorted by UTF-16 code units.
    QString noValueTitle() const;
    QString noValueNames() const;

private:
    int tileCount() const { return int(m_result.entries.size()); }

    UiEnvironment m_env;
    MatingResult m_result;
    bool m_pickMare = true;
    MatingSortKey m_sortKey = MatingSortKey::cs;
    QSet<QString> m_expanded;
    QString m_noValueNames;
    mutable std::vector<std::optional<MatingTileData>> m_tiles;
};

} // namespace sorvane
