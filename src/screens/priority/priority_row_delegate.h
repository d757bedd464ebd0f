#pragma once

#include "services/ui_environment.h"

#include <QHash>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace sorvane {

class PriorityListModel;

// Paints the cards of the genotyping priority list: the rank in green, the
// name with sex and birth year, the criteria chips, and the priority score.
class PriorityRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Card heights are remembered per row and width, and forgotten (with the
    // list laid out again) when the language or the text size changes.
    PriorityRowDelegate(const PriorityListModel &model, const UiEnvironment &env, QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int cardWidth() const;

    const PriorityListModel &m_model;
    UiEnvironment m_env;
    QAbstractItemView *m_view;
    mutable QHash<QPair<int, int>, int> m_heights; // (row, width) → height
};

} // namespace sorvane
