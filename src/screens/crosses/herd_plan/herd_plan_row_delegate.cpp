/*
 * Draws the plan's table: the delegate paints the rows and the header widget paints the titles
 * above them. Both take their columns from HerdPlanRowLayout with the delegate's width and ΔF
 * setting, which is what keeps titles and figures in line. Row heights come from the same layout
 * that paint uses, so a change there reaches measuring and drawing together. The header also
 * watches the list's viewport and repaints when it is resized.
 */
#include "screens/crosses/herd_plan/herd_plan_row_delegate.h"

#include "controls/chip_painter.h"
#include "controls/live.h"
#include "l10n/texts/herd_plan_texts.h"
#include "models/mating_scale.h"
#include "screens/crosses/herd_plan/herd_plan_list_model.h"
#include "screens/crosses/herd_plan/herd_plan_row_layout.h"
#include "theme/colors.h"
#include "theme/metrics.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>

namespace sorvane {

namespace {

// Leaves the given font set on the painter but uses the caller's pen, so the colour has to be set
// before the call. Text too wide for the box ends in an ellipsis.
void drawElided(QPainter &p, const QRect &box, const QString &text, const QFont &font, int flags)
{
    p.setFont(font);
    p.drawText(box, flags, QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()));
}

} // namespace

HerdPlanRowDelegate::HerdPlanRowDelegate(const HerdPlanListModel &model, const UiEnvironment &env,
                                         QAbstractItemView *view)
    : CardListDelegate(env, view)
    , m_model(model)
{
    // The height key holds just the row number and the width, so row 3 of a new plan would
    // otherwise get the height measured for the old row 3.
    forgetHeightsOnReset(model);
}

int HerdPlanRowDelegate::tableWidth() const
{
    return cardWidth();
}

// Centres the table: a viewport of 1000 with a table of 800 gives 100. If the table is wider than
// the viewport, it starts at 0 instead of a negative position.
int HerdPlanRowDelegate::tableLeft() const
{
    return qMax(0, (view()->viewport()->width() - tableWidth()) / 2);
}

bool HerdPlanRowDelegate::hasDeltaFColumn() const
{
    return m_model.plan().criterion != MatingSortKey::deltaF;
}

std::optional<CardListDelegate::HeightKey> HerdPlanRowDelegate::heightKeyOf(int row, int width) const
{
    return HeightKey{quintptr(row), 0, width};
}

// Uses the same row data, width and scale as paint; if they differed, wrapped notes could be cut
// off or leave a gap.
int HerdPlanRowDelegate::measureHeight(int row, int width) const
{
    return HerdPlanRowLayout(m_model.rowAt(row), width, env().scale()).height();
}

void HerdPlanRowDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const HerdPlanRowData &d = m_model.rowAt(index.row());
    const int width = tableWidth();
    const double scale = env().scale();
    const HerdPlanRowLayout layout(d, width, scale);
    const CardPainting painting(*p, cardOrigin(option.rect));

    // Shades every second row, starting with the second, since rows count from 0.
    if (index.row() % 2 == 1)
        p->fillRect(QRect(0, 0, width, layout.height()), palette::withOpacity(palette::surface, 0.6));
    p->setPen(QPen(palette::qt(palette::outline), 1));
    p->drawLine(QPointF(0, layout.height() - 0.5), QPointF(width, layout.height() - 0.5));

    const int line = Qt::AlignLeft | Qt::AlignVCenter;
    p->setPen(palette::qt(palette::onSurface));
    drawElided(*p, layout.mare(), d.mare, HerdPlanRowLayout::nameFont(scale), line);
    // An unplanned row ends here: its layout has only the mare and the note, and the note wraps
    // within the height measured for it.
    if (!d.planned()) {
        p->setPen(palette::qt(palette::muted));
        p->setFont(HerdPlanRowLayout::noteFont(scale));
        p->drawText(layout.note(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, d.note);
        return;
    }
    drawElided(*p, layout.stallion(), d.stallion, HerdPlanRowLayout::nameFont(scale), line);
    const int figure = Qt::AlignRight | Qt::AlignVCenter;
    p->setPen(palette::qt(d.valueColor));
    drawElided(*p, layout.value(), d.value, HerdPlanRowLayout::valueFont(scale), figure);
    p->setPen(palette::qt(d.deltaFColor));
    // When ΔF is the criterion, both the text and its box are empty, so this draws nothing and
    // needs no test.
    drawElided(*p, layout.deltaF(), d.deltaF, HerdPlanRowLayout::valueFont(scale), figure);
    if (!d.relative.isEmpty()) {
        const QFont chipFont = HerdPlanRowLayout::chipFont(scale);
        // The chip may have been narrowed to its column, so its text is cut to the width left
        // between the paddings on both sides.
        const QString text =
            QFontMetrics(chipFont).elidedText(d.relative, Qt::ElideRight, layout.relative().width() - 2 * chip::padX);
        chip::paint(*p, layout.relative(), text, d.relativeColor, 0, chipFont);
    }
    if (!d.note.isEmpty()) {
        p->setPen(palette::qt(palette::muted));
        drawElided(*p, layout.note(), d.note, HerdPlanRowLayout::noteFont(scale), line);
    }
}

HerdPlanColumnHeader::HerdPlanColumnHeader(const UiEnvironment &env, const HerdPlanRowDelegate &delegate,
                                           QAbstractItemView *view, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_delegate(delegate)
    , m_view(view)
{
    setObjectName(QStringLiteral("herdPlanColumnHeader"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The columns follow the list's width, which changes with its scroll bar.
    m_viewport = view->viewport();
    m_viewport->installEventFilter(this);
    live::onLanguageOrScale(this, env, [this] {
        updateGeometry();
        update();
    });
}

void HerdPlanColumnHeader::setValueTitle(const QString &title)
{
    m_valueTitle = title;
    update();
}

// The 10 extra pixels leave room around the titles; paintEvent ends them 4 above the bottom, clear
// of the line.
QSize HerdPlanColumnHeader::sizeHint() const
{
    return QSize(320, QFontMetrics(HerdPlanRowLayout::headerFont(m_env.scale())).height() + 10);
}

bool HerdPlanColumnHeader::eventFilter(QObject *watched, QEvent *event)
{
    // Compared with the viewport kept at the start: the view may be half torn down here.
    if (watched == m_viewport && event->type() == QEvent::Resize)
        update();
    return QWidget::eventFilter(watched, event);
}

void HerdPlanColumnHeader::paintEvent(QPaintEvent *)
{
    namespace t = texts::herdPlan;
    const Language language = m_env.language();
    const double scale = m_env.scale();
    const int width = m_delegate.tableWidth();
    const bool deltaFColumn = m_delegate.hasDeltaFColumn();
    const HerdPlanRowLayout::Columns c = HerdPlanRowLayout::columns(width, scale, deltaFColumn);
    QPainter p(this);
    // The header and the viewport may start at different places, so both are mapped to the window
    // and subtracted. With the viewport at 40, the header at 30 and the table 100 into the
    // viewport, the titles start at 110.
    const int viewportLeft = m_view->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    p.translate(viewportLeft + m_delegate.tableLeft(), 0);
    p.setPen(palette::qt(palette::muted));
    const QFont font = HerdPlanRowLayout::headerFont(scale);
    const auto title = [&](const QRect &column, const QString &text, int align) {
        drawElided(p, QRect(column.left(), 0, column.width(), height() - 4), text, font, align | Qt::AlignBottom);
    };
    title(c.mare, t::mareColumn.in(language), Qt::AlignLeft);
    title(c.stallion, t::stallionColumn.in(language), Qt::AlignLeft);
    title(c.value, m_valueTitle, Qt::AlignRight);
    if (deltaFColumn)
        title(c.deltaF, MatingScale::shortLabel(MatingSortKey::deltaF), Qt::AlignRight);
    title(c.relative, t::relativeColumn.in(language), Qt::AlignLeft);
    p.setPen(QPen(palette::qt(palette::outline), 1));
    p.drawLine(QPointF(0, height() - 0.5), QPointF(width, height() - 0.5));
}

} // namespace sorvane
