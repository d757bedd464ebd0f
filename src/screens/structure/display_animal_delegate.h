#pragma once

#include "services/ui_environment.h"

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace sorvane {

// Paints the rows of the display sheet's animal list: a check box, the name
// and, below it, sex and birth year in grey.
class DisplayAnimalDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    DisplayAnimalDelegate(const UiEnvironment &env, QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    UiEnvironment m_env;
};

} // namespace sorvane
