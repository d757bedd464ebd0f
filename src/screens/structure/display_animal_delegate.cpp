/*
 * Draws each list row from the model's check state, name and facts, with positions and fonts taken
 * from a row layout built for the row's width and the current text scale. Size hint and painting
 * build that layout from the same inputs, so the height reserved for a row matches what is drawn
 * in it.
 */
#include "screens/structure/display_animal_delegate.h"

#include "controls/live.h"
#include "screens/structure/display_animal_model.h"
#include "screens/structure/display_row_layout.h"
#include "theme/colors.h"
#include "theme/focus_ring.h"
#include "theme/icons.h"

#include <QAbstractItemView>
#include <QPainter>

namespace sorvane {

// The view becomes the delegate's parent and so deletes it.
DisplayAnimalDelegate::DisplayAnimalDelegate(const UiEnvironment &env, QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_env(env)
{
    // The rows' height depends on the text scale only; uniform rows are measured once.
    live::relayoutOnChange(view, env, [] {});
}

QSize DisplayAnimalDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), DisplayRowLayout(option.rect.width(), m_env.scale()).height());
}

void DisplayAnimalDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const DisplayRowLayout layout(option.rect.width(), m_env.scale());
    const bool checked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString facts = index.data(DisplayAnimalModel::FactsRole).toString();
    // The view's painter is shared between rows, so the translation, pens, brushes and fonts set
    // below must be undone by the restore at the end.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The layout's rectangles count from the row's own corner; moving the origin there lets them
    // be used unchanged.
    p->translate(option.rect.topLeft());
    if (option.state & QStyle::State_MouseOver)
        p->fillRect(QRect(0, 0, option.rect.width(), layout.height()), palette::qt(palette::surfaceHigh));

    // The half-pixel inset puts the outline on pixel centres.
    const QRectF box = QRectF(layout.checkBox()).adjusted(0.5, 0.5, -0.5, -0.5);
    p->setPen(QPen(palette::qt(checked ? palette::primary : palette::muted), 1.5));
    p->setBrush(checked ? palette::qt(palette::primary) : QBrush(Qt::NoBrush));
    p->drawRoundedRect(box, 4, 4);
    if (checked)
        paintIcon(*p, box.adjusted(2, 2, -2, -2), Icon::check, palette::qt(palette::background));

    const QFont nameFont = layout.nameFont();
    p->setFont(nameFont);
    p->setPen(palette::qt(checked ? palette::onSurface : palette::muted));
    // The model may give no facts; the name then takes the centred place instead of leaving a gap
    // below it.
    const QRect nameRect = facts.isEmpty() ? layout.nameAlone() : layout.name();
    p->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, nameRect.width()));
    if (!facts.isEmpty()) {
        const QFont factsFont = layout.factsFont();
        p->setFont(factsFont);
        p->setPen(palette::qt(palette::muted));
        p->drawText(layout.facts(), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(factsFont).elidedText(facts, Qt::ElideRight, layout.facts().width()));
    }
    // Painted last so that the hover fill and the contents cannot cover it, and before the restore
    // because its rectangle is in row coordinates.
    if (focusRing::marksItem(option))
        focusRing::paint(*p, QRectF(0, 0, option.rect.width(), layout.height()), 6);
    p->restore();
}

} // namespace sorvane
