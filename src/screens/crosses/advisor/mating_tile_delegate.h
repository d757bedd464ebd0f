#pragma once

#include "controls/card_list_delegate.h"

#include <memory>

namespace sorvane {

class MatingListModel;
struct MatingTileFonts;

// Paints the rows of the advisor's list: the header with its counts, each
// candidate's tile (position, name, value, bar, chips, MSTN bar and, when
// open, the detail lines), the herd note and the block of candidates without
// a value. A tap on a tile asks to open or close it; a tap on a detail line's
// help icon asks for its information sheet.
class MatingTileDelegate : public CardListDelegate
{
    Q_OBJECT
public:
    // Tile heights are remembered per cross, open state and width, so that a
    // new ranking of the same candidates lays out at once; they are forgotten
    // when the language or the text size changes.
    MatingTileDelegate(const MatingListModel &model, const UiEnvironment &env, QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void tileClicked(int row);
    void helpRequested(const QString &infoId);

protected:
    std::optional<HeightKey> heightKeyOf(int row, int width) const override;
    int measureHeight(int row, int width) const override;
    void forgetMeasures() override { m_fonts.reset(); }

private:
    // state: under the pointer, current with the keyboard focus.
    void paintTile(QPainter &p, int row, const QStyleOptionViewItem &option) const;
    // The tile fonts at the current text scale.
    const MatingTileFonts &fonts() const;
    void paintTextRow(QPainter &p, int row) const;

    const MatingListModel &m_model;
    mutable std::shared_ptr<const MatingTileFonts> m_fonts;
};

} // namespace sorvane
