#pragma once

#include "services/ui_environment.h"

#include <QHash>
#include <QStyledItemDelegate>

#include <memory>

class QAbstractItemView;

namespace sorvane {

class MatingListModel;
struct CrossResult;
struct MatingTileFonts;

// Paints the rows of the advisor's list: the header with its counts, each
// candidate's tile (position, name, value, bar, chips, MSTN bar and, when
// open, the detail lines), the herd note and the block of candidates without
// a value. A tap on a tile asks to open or close it; a tap on a detail line's
// help icon asks for its information sheet.
class MatingTileDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Tile heights are remembered per cross, open state and width, so that a
    // new ranking of the same candidates lays out at once; they are forgotten
    // when the language or the text size changes.
    MatingTileDelegate(const MatingListModel &model, const UiEnvironment &env, QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    int cardWidth() const;
    // Where a row's card starts inside the row's rectangle.
    QPoint cardOrigin(const QRect &rowRect) const;

signals:
    void tileClicked(int row);
    void helpRequested(const QString &infoId);

private:
    // state: under the pointer, current with the keyboard focus.
    void paintTile(QPainter &p, int row, const QStyleOptionViewItem &option) const;
    // The tile fonts at the current text scale.
    const MatingTileFonts &fonts() const;
    void paintTextRow(QPainter &p, int row) const;

    const MatingListModel &m_model;
    UiEnvironment m_env;
    QAbstractItemView *m_view;
    struct HeightKey
    {
        const CrossResult *cross;
        bool expanded;
        int width;
        bool operator==(const HeightKey &) const = default;
    };
    friend size_t qHash(const HeightKey &key, size_t seed)
    {
        return qHashMulti(seed, key.cross, key.expanded, key.width);
    }
    mutable QHash<HeightKey, int> m_heights;
    mutable std::shared_ptr<const MatingTileFonts> m_fonts;
};

} // namespace sorvane
