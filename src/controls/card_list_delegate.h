#pragma once

#include "services/ui_environment.h"

#include <QHash>
#include <QPainter>
#include <QStyledItemDelegate>

#include <optional>

class QAbstractItemModel;
class QAbstractItemView;

namespace sorvane {

// The shared part of the painted lists' delegates: cards as wide as the page's
// content column (at least a minimum), centred in the row, with row heights
// remembered per record, state and width. Heights are forgotten, and the list
// laid out again, when the language or the text size changes, and, for lists
// that ask for it, when the model is reset. A subclass measures and paints its
// own rows.
class CardListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // What a remembered height belongs to: a record (any stable pointer or
    // number), a state of it (open, closed, …) and the width it was measured at.
    struct HeightKey
    {
        quintptr record = 0;
        int state = 0;
        int width = 0;
        bool operator==(const HeightKey &) const = default;
    };

    CardListDelegate(const UiEnvironment &env, QAbstractItemView *view, int minimumWidth = 320);

    // The card's width for the view's current width.
    int cardWidth() const;
    // Where a row's card starts inside the row's rectangle.
    QPoint cardOrigin(const QRect &row) const;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;

protected:
    // The key a row's height is remembered under, or none to measure it every time.
    virtual std::optional<HeightKey> heightKeyOf(int row, int width) const = 0;
    virtual int measureHeight(int row, int width) const = 0;
    // Drops whatever else the subclass remembers for the language and text size.
    virtual void forgetMeasures() {}

    // A new model state makes every remembered height stale.
    void forgetHeightsOnReset(const QAbstractItemModel &model);
    void forgetHeights() const { m_heights.clear(); }

    const UiEnvironment &env() const { return m_env; }
    QAbstractItemView *view() const { return m_view; }
    // Shows the pointing hand over what can be tapped, the arrow elsewhere.
    void setPointer(bool overLink) const;

    // Saves the painter, turns on antialiasing if asked and moves the origin to
    // the card's top-left; restores the painter when it goes.
    class CardPainting
    {
    public:
        CardPainting(QPainter &painter, QPoint origin, bool antialiased = true);
        ~CardPainting() { m_painter.restore(); }
        CardPainting(const CardPainting &) = delete;
        CardPainting &operator=(const CardPainting &) = delete;

    private:
        QPainter &m_painter;
    };

private:
    friend size_t qHash(const HeightKey &key, size_t seed)
    {
        return qHashMulti(seed, key.record, key.state, key.width);
    }

    UiEnvironment m_env;
    QAbstractItemView *m_view;
    int m_minimumWidth;
    mutable QHash<HeightKey, int> m_heights;
};

} // namespace sorvane
