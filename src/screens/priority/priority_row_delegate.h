#pragma once

#include "controls/card_list_delegate.h"

namespace sorvane {

class PriorityListModel;

// Paints the cards of the genotyping priority list: the rank in green, the
// name with sex and birth year, the criteria chips, and the priority score.
class PriorityRowDelegate : public CardListDelegate
{
    Q_OBJECT
public:
    PriorityRowDelegate(const PriorityListModel &model, const UiEnvironment &env, QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    std::optional<HeightKey> heightKeyOf(int row, int width) const override;
    int measureHeight(int row, int width) const override;

private:
    const PriorityListModel &m_model;
};

} // namespace sorvane
