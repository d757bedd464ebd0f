#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace sorvane {

class BreedHorseListModel;
class TextScaleService;

// Paints the animal cards and reports taps: on the glossary link of the
// inbreeding row, or anywhere else on a card.
class BreedHorseCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kMaxCardWidth = 920;

    BreedHorseCardDelegate(const BreedHorseListModel &model, const TextScaleService &scale, QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The card's rectangle inside a row's rectangle (cards are centred and at most kMaxCardWidth wide).
    QRect cardRect(const QRect &row) const;
    // Forgets remembered card heights (after a change of language or text size).
    void invalidateHeights() { m_heights.clear(); }

signals:
    void cardClicked(int row);
    void glossaryLinkClicked(int row);

private:
    int cardWidth() const;

    const BreedHorseListModel &m_model;
    const TextScaleService &m_scale;
    QAbstractItemView *m_view;
    mutable QHash<QPair<const void *, int>, int> m_heights; // (animal, width) → height
};

} // namespace sorvane
