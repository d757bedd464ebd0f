#pragma once

#include "controls/card_list_delegate.h"
#include "screens/rankings/rank_tile_layout.h"

#include <QHash>
#include <QPointer>
#include <QVariantAnimation>

namespace sorvane {

class RankingListModel;

// The rank tiles of the rankings list: paints them, answers for their heights
// and turns taps into the tile's actions. A tap on the header or the chevron
// opens or closes the breakdown, which fades in and out over 160 ms; the name
// and "Open profile" open the profile; a known animal's chip opens its
// profile and an unknown animal's add icon puts it in the analysis cart.
class RankTileDelegate : public CardListDelegate
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 160;

    // Heights of expanded tiles are remembered per animal and width, those of
    // collapsed tiles per kind of tile; both are forgotten (with the list laid
    // out again) with a new result and when the language or the text size changes.
    RankTileDelegate(RankingListModel &model, const UiEnvironment &env, QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The tile's rectangle inside a row's rectangle (tiles are centred and at most the content width wide).
    QRect tileRect(const QRect &row) const;
    // The layout a row is drawn with now.
    RankTileLayout layoutOf(int row) const;
    // Opens or closes a tile's breakdown.
    void toggle(int row);
    // The breakdown's opacity while it fades; 1 when shown, 0 when hidden.
    double panelOpacity(int row) const;
    bool isFading() const { return !m_fades.isEmpty(); }

protected:
    std::optional<HeightKey> heightKeyOf(int row, int width) const override;
    int measureHeight(int row, int width) const override;

private:
    // Expanded, or closing and still fading out.
    bool panelShown(int row) const;
    void finishFade(const void *identity, bool closing);
    int rowOf(const void *identity) const;

    RankingListModel &m_model;
    struct Fade
    {
        QPointer<QVariantAnimation> animation;
        double opacity = 0;
        bool closing = false;
    };
    QHash<const void *, Fade> m_fades;
};

} // namespace sorvane
