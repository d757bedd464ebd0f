/*
 * Shows a choice as a row of segments and turns clicks and keys into one selected index. Texts
 * come in as sources and are turned into labels by retranslate, both when they are set and when
 * the language changes. Clicks and keys end in setSelected, the one place that emits
 * selectionChanged. Painting and hit testing both take their geometry from segmentRect, so what is
 * drawn and what reacts to the pointer stay in step.
 */
#include "controls/segmented_selector.h"

#include "controls/choice_row.h"
#include "controls/hover_tracker.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace sorvane {

namespace {
// The room a segment keeps beside its content, both sides together.
constexpr int kSegmentPadding = 32;
} // namespace

SegmentedSelector::SegmentedSelector(const UiEnvironment &env, QWidget *parent, SegmentStyle style)
    : QWidget(parent)
    , m_env(env)
    , m_style(style)
{
    setSizePolicy(m_style.equalShares ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_hover = new HoverTracker(this, [this](const QPoint &point) { return segmentAt(point); });
    live::onLanguage(this, env, [this] { retranslate(); });
    live::repaintOnTextScale(this, env);
}

void SegmentedSelector::setSegments(std::vector<live::TextSource> labels, std::vector<Icon> icons)
{
    m_sources = std::move(labels);
    m_icons = std::move(icons);
    // Keeps the old selection where it still fits, else moves it to the last segment: index 4
    // becomes 2 with three segments, and 0 with none. This emits no selectionChanged, so a caller
    // that tracks the index reads selected() afterwards. It comes before retranslate, which puts
    // the selected label into the accessible name.
    m_selected = qBound(0, m_selected, qMax(0, int(m_sources.size()) - 1));
    retranslate();
}

void SegmentedSelector::retranslate()
{
    // count() counts these labels, not the sources, so new segments take effect for geometry and
    // keys from here on.
    m_labels = choice_row::labelsIn(m_sources, m_env.language());
    updateAccessibleName();
    updateGeometry();
    update();
}

void SegmentedSelector::setSelected(int index)
{
    // Choosing the selected segment again emits nothing, so a slot may call setSelected with the
    // index it was given without starting a loop.
    if (index < 0 || index >= count() || index == m_selected)
        return;
    m_selected = index;
    updateAccessibleName();
    update();
    emit selectionChanged(index);
}

void SegmentedSelector::updateAccessibleName()
{
    choice_row::nameChoice(this, m_labels, m_selected);
}

// The start index itself is not tried first, so -1 and count() serve as starts before the first
// and after the last segment. Of three enabled segments, index 2 with step 1 gives 0 when wrapping
// and -1 otherwise. The bound on tries ends the search when no segment is enabled.
int SegmentedSelector::enabledFrom(int index, int step, bool wrap) const
{
    for (int tries = 0; tries < count(); ++tries) {
        index += step;
        // Adding count() before the remainder keeps a step left from 0 from going negative.
        if (wrap)
            index = (index + count()) % count();
        if (index < 0 || index >= count())
            return -1;
        if (isSegmentEnabled(index))
            return index;
    }
    return -1;
}

int SegmentedSelector::segmentAt(const QPoint &point) const
{
    return choice_row::partAt(
        count(), [this](int i) { return segmentRect(i); }, point);
}

void SegmentedSelector::keyPressEvent(QKeyEvent *event)
{
    int target = -1;
    if (const int step = choice_row::arrowStep(event))
        target = enabledFrom(m_selected, step, false);
    else if (event->key() == Qt::Key_Home)
        target = enabledFrom(-1, 1, false);
    else if (event->key() == Qt::Key_End)
        target = enabledFrom(count(), -1, false);
    else if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        target = enabledFrom(m_selected, 1, true);
    else
        return QWidget::keyPressEvent(event);
    // Without a target the selection stays, but the key still counts as handled and does not
    // travel on to the parent.
    if (target >= 0)
        setSelected(target);
    event->accept();
}

QFont SegmentedSelector::segmentFont(bool selected) const
{
    QFont font = typography::font(typography::Role::toggle, selected ? QFont::Bold : QFont::Medium, m_env.scale());
    // Without shaping, the font's contextual alternates are not applied.
    if (m_style.literalLetters)
        font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

int SegmentedSelector::iconSize(const QFontMetrics &fm) const
{
    return m_style.iconSize > 0 ? qRound(m_style.iconSize * m_env.scale()) : fm.height();
}

int SegmentedSelector::contentWidth(int index, const QFontMetrics &fm) const
{
    // The icon list may be shorter than the labels; segments past its end show and measure text
    // alone.
    const bool icon = index < int(m_icons.size());
    return fm.horizontalAdvance(m_labels[index]) + (icon ? iconSize(fm) + m_style.iconGap : 0);
}

int SegmentedSelector::shareWidth(int index, const QFontMetrics &fm) const
{
    if (!m_style.equalShares)
        return contentWidth(index, fm) + kSegmentPadding;
    // Equal shares follow the widest content: contents of 40, 60 and 50 pixels make each share 92
    // with the padding.
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, contentWidth(i, fm));
    return widest + kSegmentPadding;
}

QSize SegmentedSelector::sizeHint() const
{
    // Measured in bold for all segments, selected or not, so that the size does not change with
    // the selection.
    const QFontMetrics fm(segmentFont(true));
    int width = 0;
    for (int i = 0; i < count(); ++i)
        width += shareWidth(i, fm);
    return QSize(width, qMax(fm.height(), m_icons.empty() ? 0 : iconSize(fm)) + m_style.verticalPadding);
}

QRect SegmentedSelector::segmentRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    if (m_style.equalShares) {
        // Each edge is computed from the full width, so rounding leaves no gap: 100 pixels for
        // three segments give edges at 0, 33, 66 and 100, and the last segment is one pixel wider.
        const int left = index * width() / count();
        const int right = (index + 1) * width() / count();
        return QRect(left, 0, right - left, height());
    }
    // Each segment gets its share of the width in proportion to its content.
    const QFontMetrics fm(segmentFont(true));
    double total = 0;
    for (int i = 0; i < count(); ++i)
        total += shareWidth(i, fm);
    double x = 0;
    for (int i = 0; i < count(); ++i) {
        // Shares of 60 and 40 in a width of 200 give 120 and 80. The lower limit of 1 guards the
        // division.
        const double w = shareWidth(i, fm) / qMax(1.0, total) * width();
        if (i == index)
            return QRect(qRound(x), 0, qRound(w), height());
        x += w;
    }
    return {};
}

void SegmentedSelector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one-pixel outline on pixel centres, so it is sharp and not cut
    // at the edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(palette::qt(palette::outline), 1));
    p.setBrush(palette::qt(palette::surface));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    for (int i = 0; i < count(); ++i) {
        const QRect segment = segmentRect(i);
        const bool on = i == m_selected;
        // The selected look wins over the hover look when both apply.
        if (on || i == m_hover->hovered()) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette::qt(on ? palette::seed : palette::surfaceHigh));
            const QRectF pill = QRectF(segment).adjusted(3, 3, -3, -3);
            p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        }
        const QFont font = segmentFont(on);
        const QColor ink = palette::qt(on ? palette::onSurface : palette::muted);
        p.setFont(font);
        p.setPen(ink);
        if (i < int(m_icons.size())) {
            // The icon and the text sit together in the middle of the segment.
            const QFontMetrics fm(font);
            const int icon = iconSize(fm);
            const int gap = m_style.iconGap;
            // Measured in the font this segment is painted in, so a label that is not bold is
            // centred by its own width. A text of 40, an icon of 16 and a gap of 6 make 62; in a
            // segment 100 wide the icon starts 19 from the left and the text 41.
            const int content = fm.horizontalAdvance(m_labels[i]) + icon + gap;
            const int left = segment.left() + (segment.width() - content) / 2;
            paintIcon(p, QRectF(left, segment.center().y() - icon / 2.0 + m_style.iconDrop, icon, icon),
                      m_icons[std::size_t(i)], ink, on && m_style.fillSelectedIcon);
            p.setPen(ink);
            p.drawText(QRect(left + icon + gap, segment.top(), content - icon - gap + 2, segment.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, m_labels[i]);
        } else {
            p.drawText(segment, Qt::AlignCenter, m_labels[i]);
        }
    }
}

void SegmentedSelector::mousePressEvent(QMouseEvent *event)
{
    setSelected(segmentAt(event->position().toPoint()));
}

} // namespace sorvane
