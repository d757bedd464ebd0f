#pragma once

#include "controls/card_list_delegate.h"

namespace sorvane {

class HerdPlanListModel;

// Paints the rows of the plan's table: the mare, her stallion with the
// criterion's value, ΔF and the close-relative chip, and under them her first
// choice when the plan differs; an unplanned mare shows the reason instead.
class HerdPlanRowDelegate : public CardListDelegate
{
    Q_OBJECT
public:
    // Row heights are remembered per row and width, and forgotten with a new
    // plan or a change of language or text size.
    HerdPlanRowDelegate(const HerdPlanListModel &model, const UiEnvironment &env, QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The table's width and where it starts in the view's viewport; the
    // column header above the list uses both to line up with the rows.
    int tableWidth() const;
    int tableLeft() const;
    // Whether the rows have a ΔF column beside the value (not when ΔF is the criterion).
    bool hasDeltaFColumn() const;

protected:
    std::optional<HeightKey> heightKeyOf(int row, int width) const override;
    int measureHeight(int row, int width) const override;

private:
    const HerdPlanListModel &m_model;
};

// The column titles above the plan's table, lined up with the delegate's rows.
class HerdPlanColumnHeader : public QWidget
{
    Q_OBJECT
public:
    HerdPlanColumnHeader(const UiEnvironment &env, const HerdPlanRowDelegate &delegate, QAbstractItemView *view,
                         QWidget *parent = nullptr);

    // The value column is titled by the criterion's short form.
    void setValueTitle(const QString &title);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UiEnvironment m_env;
    const HerdPlanRowDelegate &m_delegate;
    QAbstractItemView *m_view;
    QObject *m_viewport = nullptr;
    QString m_valueTitle;
};

} // namespace sorvane
