#pragma once

#include "screens/animals/breed_horse_card_layout.h"
#include "services/ui_environment.h"
#include "theme/metrics.h"

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace sorvane {

class BreedHorseListModel;

// Paints the animal cards and reports taps: on the glossary link of the
// inbreeding row, or anywhere else on a card.
class BreedHorseCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kMaxCardWidth = metrics::contentWidth;

    // Card measures are remembered per animal and heights per animal and
    // width; both are forgotten (with the list laid out again) when the
    // language or the text size changes.
    BreedHorseCardDelegate(const BreedHorseListModel &model, const UiEnvironment &env, QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The card's rectangle inside a row's rectangle (cards are centred and at most kMaxCardWidth wide).
    QRect cardRect(const QRect &row) const;

signals:
    void cardClicked(int row);
    void glossaryLinkClicked(int row);

private:
    int cardWidth() const;
    const BreedHorseCardMeasure &measureOf(int row) const;

    const BreedHorseListModel &m_model;
    UiEnvironment m_env;
    QAbstractItemView *m_view;
    mutable QHash<const void *, BreedHorseCardMeasure> m_measures; // animal → measure
    mutable QHash<QPair<const void *, int>, int> m_heights; // (animal, width) → height
};

} // namespace sorvane
