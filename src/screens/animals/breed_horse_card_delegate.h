#pragma once

#include "controls/card_list_delegate.h"
#include "screens/animals/breed_horse_card_layout.h"

namespace sorvane {

class BreedHorseListModel;

// Paints the animal cards and reports taps: on the glossary link of the
// inbreeding row, or anywhere else on a card.
class BreedHorseCardDelegate : public CardListDelegate
{
    Q_OBJECT
public:
    // Card measures are remembered per animal and heights per animal and
    // width; both are forgotten (with the list laid out again) when the
    // language or the text size changes.
    BreedHorseCardDelegate(const BreedHorseListModel &model, const UiEnvironment &env, QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The card's rectangle inside a row's rectangle (cards are centred and at most the content width wide).
    QRect cardRect(const QRect &row) const;

signals:
    void cardClicked(int row);
    void glossaryLinkClicked(int row);

protected:
    std::optional<HeightKey> heightKeyOf(int row, int width) const override;
    int measureHeight(int row, int width) const override;
    void forgetMeasures() override { m_measures.clear(); }

private:
    const BreedHorseCardMeasure &measureOf(int row) const;

    const BreedHorseListModel &m_model;
    mutable QHash<const void *, BreedHorseCardMeasure> m_measures; // animal → measure
};

} // namespace sorvane
