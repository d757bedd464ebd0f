/*
 * Paints a selector with two segments and turns clicks, pointer moves and keys into a selected
 * index. Mouse and keyboard both end in setSelected(), which changes m_selected and emits
 * selectionChanged(). Painting and hit testing share segmentRect(), so the area drawn is the area
 * that reacts. The hovered segment is kept apart in m_hovered and affects painting only.
 */
#include "screens/crosses/view_selector.h"

#include "controls/live.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "screens/crosses/cross_icons.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace sorvane {

ViewSelector::ViewSelector(const UiEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
{
    setObjectName(QStringLiteral("crossesViewSelector"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Without mouse tracking, move events arrive only while a button is held, and the hover
    // highlight would not follow a free pointer.
    setMouseTracking(true);
    // The painted labels are looked up at each paint, so update() is enough for them. The
    // accessible name is a stored string and must be set again.
    live::onLanguage(this, env, [this] {
        updateAccessibleName();
        update();
    });
    live::repaintOnTextScale(this, env);
}

QString ViewSelector::label(int index) const
{
    return (index == 0 ? texts::genomicCrosses::simulatorSegment : texts::genomicCrosses::advisorSegment)
        .in(m_env.language());
}

// An index outside 0 and 1 is ignored, which mousePressEvent() relies on when segmentAt() returns
// -1. Choosing the selected segment again emits nothing. Listeners hear of a change only after the
// state and the accessible name are up to date.
void ViewSelector::setSelected(int index)
{
    if (index < 0 || index > 1 || index == m_selected)
        return;
    m_selected = index;
    updateAccessibleName();
    update();
    emit selectionChanged(index);
}

void ViewSelector::updateAccessibleName()
{
    setAccessibleName(label(m_selected));
    setAccessibleDescription(label(0) + QStringLiteral(" / ") + label(1));
}

int ViewSelector::segmentAt(const QPoint &point) const
{
    for (int i = 0; i < 2; ++i) {
        if (segmentRect(i).contains(point))
            return i;
    }
    return -1;
}

void ViewSelector::mouseMoveEvent(QMouseEvent *event)
{
    const int hovered = segmentAt(event->position().toPoint());
    // Repaints only when the pointer crosses into another segment, not on every move within one.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void ViewSelector::leaveEvent(QEvent *)
{
    // No move event follows once the pointer is outside, so the highlight has to be dropped here.
    m_hovered = -1;
    update();
}

void ViewSelector::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Home:
        setSelected(0);
        break;
    case Qt::Key_Right:
    case Qt::Key_End:
        setSelected(1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Swaps the two indexes: 1 - 0 is 1 and 1 - 1 is 0.
        setSelected(1 - m_selected);
        break;
    default:
        // Returns before accept(), so keys not used here can travel on to the parent widget.
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

QFont ViewSelector::segmentFont(bool selected) const
{
    QFont font = typography::font(13, selected ? QFont::Bold : QFont::Medium, m_env.scale());
    // The labels' "x" is the letter: without this the typeface's contextual
    // alternates draw "1 x 1" as a multiplication sign.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Measures both labels in the bold font of the selected state, so the hint does not change with
// the selection. With a widest label of 100 and a font height of 16, each half gets 100 + 16 + 40
// = 156, and the hint is 312 by 34.
QSize ViewSelector::sizeHint() const
{
    const QFontMetrics fm(segmentFont(true));
    const int widest = std::max(fm.horizontalAdvance(label(0)), fm.horizontalAdvance(label(1)));
    return QSize(2 * (widest + fm.height() + 40), fm.height() + 18);
}

QRect ViewSelector::segmentRect(int index) const
{
    // The second segment takes the remainder, so an odd width leaves no gap: 301 splits into 150
    // and 151.
    const int half = width() / 2;
    return index == 0 ? QRect(0, 0, half, height()) : QRect(half, 0, width() - half, height());
}

void ViewSelector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of half a pixel keeps the whole 1 pixel outline inside the widget and centres it
    // on the pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(color::qt(color::outline), 1));
    p.setBrush(color::qt(color::surface));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    for (int i = 0; i < 2; ++i) {
        const QRect segment = segmentRect(i);
        const bool on = i == m_selected;
        // Selection wins over hover: a selected segment under the pointer keeps the selected fill.
        if (on || i == m_hovered) {
            p.setPen(Qt::NoPen);
            p.setBrush(color::qt(on ? color::seed : color::surfaceHigh));
            const QRectF pill = QRectF(segment).adjusted(3, 3, -3, -3);
            p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        }
        const QFont font = segmentFont(on);
        const QFontMetrics fm(font);
        const QString text = label(i);
        const int iconSize = fm.height();
        const int contentWidth = iconSize + 8 + fm.horizontalAdvance(text);
        // Centres icon, gap and label as one block. In a segment 156 wide with an icon of 16 and a
        // label of 100, the content is 124 and starts 16 from the left edge.
        const int x = segment.left() + (segment.width() - contentWidth) / 2;
        const QColor tone = color::qt(on ? color::onSurface : color::muted);
        const QRectF icon(x, segment.center().y() - iconSize / 2.0 + 1, iconSize, iconSize);
        if (i == 0)
            paintIcon(p, icon, Icon::swapArrows, tone);
        else
            paintCrossIcon(p, icon, CrossIcon::tune, tone);
        p.setFont(font);
        p.setPen(tone);
        p.drawText(QRect(x + iconSize + 8, segment.top(), segment.right() - x - iconSize - 8, segment.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text);
    }
}

void ViewSelector::mousePressEvent(QMouseEvent *event)
{
    setSelected(segmentAt(event->position().toPoint()));
}

} // namespace sorvane
