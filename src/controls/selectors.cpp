/*
 * Draws three choice controls by hand: a chip that is on or off, a rounded row of segments and a
 * strip of tabs. The two rows keep their text sources and rebuild m_labels from them in
 * retranslate, both when new ones are set and when the language changes; counts, geometry and
 * painting read m_labels. Presses and keys end in setSelected or setCurrent, which ignore a miss
 * (-1) and the index already chosen, so a signal means a real change.
 */
#include "controls/selectors.h"

#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace sorvane {

namespace {

// A toggle chip's paddings beside its check mark and text.
constexpr double kChipPadLeft = 14;
constexpr double kChipPadRight = 12;

// The step the arrow keys ask for: -1 back, +1 on, 0 none.
int arrowStep(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

// A screen reader hears the chosen option first and the others after it.
void nameChoice(QWidget *widget, const QStringList &labels, int chosen)
{
    // With no valid choice the name is empty, but the description still lists the options.
    widget->setAccessibleName(chosen >= 0 && chosen < labels.size() ? labels[chosen] : QString());
    widget->setAccessibleDescription(labels.join(QStringLiteral(" / ")));
}

} // namespace

ToggleChip::ToggleChip(const UiEnvironment &env, const live::TextSource &text, QWidget *parent)
    : QAbstractButton(parent)
    , m_env(env)
{
    text.applyTo(this, env);
    live::repaintOnTextScale(this, env);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the chip when the pointer enters or leaves, which the underMouse() tests in
    // paintEvent rely on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The check mark takes room when on: the layout has to hear of the new width.
    connect(this, &QAbstractButton::toggled, this, [this] { updateGeometry(); });
}

QSize ToggleChip::sizeHint() const
{
    // Measured in fractions, as the text is painted, and rounded up so that the last glyph is never cut.
    const QFontMetricsF fm(typography::font(12.5, QFont::DemiBold, m_env.scale()));
    // The check mark takes a square of one line height, the same distance paintEvent moves the
    // text to the right.
    const double check = isChecked() ? fm.height() : 0;
    // The last 2 px are spare room. An unchecked chip with a text 40.3 wide gives 14 + 40.3 + 12 +
    // 2 = 68.3, rounded up to 69.
    const double width = kChipPadLeft + check + fm.horizontalAdvance(text()) + kChipPadRight + 2;
    return QSize(int(std::ceil(width)), int(std::ceil(fm.height())) + 14);
}

void ToggleChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    // Moved in by half a pixel so that the 1 px outline covers whole pixels and is not cut at the
    // widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(color::qt(on ? color::primary : underMouse() ? color::outlineHover : color::outline), 1));
    p.setBrush(on ? color::withOpacity(color::primary, 0.16)
                  : color::qt(underMouse() ? color::surfaceHigh : color::surface));
    p.drawRoundedRect(box, 8, 8);
    const QFont font = typography::font(12.5, QFont::DemiBold, m_env.scale());
    const QFontMetrics fm(font);
    double x = kChipPadLeft;
    if (on) {
        // Slightly smaller than the line and drawn 2 px to the left, which leaves a gap of 4 px
        // before the text.
        const double size = fm.height() - 2;
        paintIcon(p, QRectF(x - 2, (height() - size) / 2, size, size), Icon::check, color::qt(color::primary));
        x += fm.height();
    }
    p.setFont(font);
    p.setPen(color::qt(on ? color::onSurface : color::muted));
    p.drawText(QRectF(x, 0, width() - x - kChipPadRight, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

SegmentedSelector::SegmentedSelector(const UiEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    live::onLanguage(this, env, [this] { retranslate(); });
    live::repaintOnTextScale(this, env);
}

// Icons belong to labels by index, and there may be fewer icons than labels; segments beyond the
// last icon show text only.
void SegmentedSelector::setSegments(std::vector<live::TextSource> labels, std::vector<Icon> icons)
{
    m_sources = std::move(labels);
    m_icons = std::move(icons);
    // Keeps the selection within the new segments: index 4 becomes 2 when there are three, and 0
    // when there are none. No selectionChanged is sent, so a caller that cares has to read
    // selected() afterwards. It comes before retranslate, which names the selected segment.
    m_selected = qBound(0, m_selected, qMax(0, int(m_sources.size()) - 1));
    retranslate();
}

// The labels come first, since the accessible name and the size hint are both worked out from
// them.
void SegmentedSelector::retranslate()
{
    m_labels.clear();
    for (const live::TextSource &source : m_sources)
        m_labels << source.in(m_env.language());
    updateAccessibleName();
    updateGeometry();
    update();
}

void SegmentedSelector::setSelected(int index)
{
    if (index < 0 || index >= count() || index == m_selected)
        return;
    // State, accessible name and repaint are done before the signal, so a listener already sees
    // the new selection and may itself call setSelected.
    m_selected = index;
    updateAccessibleName();
    update();
    emit selectionChanged(index);
}

void SegmentedSelector::updateAccessibleName()
{
    nameChoice(this, m_labels, m_selected);
}

// Steps before it tests, so index may lie just outside the row: -1 with step 1 finds the first
// segment that can be chosen, count() with step -1 the last.
int SegmentedSelector::enabledFrom(int index, int step, bool wrap) const
{
    // At most one round, so the search ends even when no segment can be chosen. With no segments
    // the loop does not run, and the modulo by count() is not reached.
    for (int tries = 0; tries < count(); ++tries) {
        index += step;
        // Adding count() first keeps the modulo from going negative: of four segments, 3 + 1 goes
        // to 0 and 0 - 1 goes to 3.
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
    for (int i = 0; i < count(); ++i) {
        if (segmentRect(i).contains(point))
            return i;
    }
    return -1;
}

void SegmentedSelector::mouseMoveEvent(QMouseEvent *event)
{
    const int hovered = segmentAt(event->position().toPoint());
    // Repaints only when the pointer crosses into another segment, not on each move.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void SegmentedSelector::leaveEvent(QEvent *)
{
    m_hovered = -1;
    update();
}

void SegmentedSelector::keyPressEvent(QKeyEvent *event)
{
    int target = -1;
    if (const int step = arrowStep(event))
        target = enabledFrom(m_selected, step, false);
    else if (event->key() == Qt::Key_Home)
        target = enabledFrom(-1, 1, false);
    else if (event->key() == Qt::Key_End)
        target = enabledFrom(count(), -1, false);
    else if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        target = enabledFrom(m_selected, 1, true);
    else
        return QWidget::keyPressEvent(event);
    // -1 means there is nothing to choose in that direction. The key is accepted all the same, so
    // it does not travel on to the parent widget.
    if (target >= 0)
        setSelected(target);
    event->accept();
}

QFont SegmentedSelector::segmentFont(bool selected) const
{
    return typography::font(13, selected ? QFont::Bold : QFont::Medium, m_env.scale());
}

int SegmentedSelector::iconSize() const
{
    return qRound(16 * m_env.scale());
}

int SegmentedSelector::contentWidth(int index, const QFontMetrics &fm) const
{
    // The same test as in paintEvent decides whether a segment has an icon; the 6 is the gap
    // between icon and text.
    const bool icon = index < int(m_icons.size());
    return fm.horizontalAdvance(m_labels[index]) + (icon ? iconSize() + 6 : 0);
}

QSize SegmentedSelector::sizeHint() const
{
    // Measured in bold for all segments, though only the selected one is drawn so. The widths
    // therefore do not jump when the selection moves.
    const QFontMetrics fm(segmentFont(true));
    int width = 0;
    // The 32 is the free space around a segment's content; segmentRect must add the same amount
    // for the hint and the shares to match.
    for (int i = 0; i < count(); ++i)
        width += contentWidth(i, fm) + 32;
    return QSize(width, qMax(fm.height(), m_icons.empty() ? 0 : iconSize()) + 16);
}

QRect SegmentedSelector::segmentRect(int index) const
{
    // Each segment gets its share of the width in proportion to its text.
    const QFontMetrics fm(segmentFont(true));
    double total = 0;
    for (int i = 0; i < count(); ++i)
        total += contentWidth(i, fm) + 32;
    double x = 0;
    for (int i = 0; i < count(); ++i) {
        // Contents of 40 and 80 become 72 and 112 with their padding, 184 together; in a widget
        // 368 wide they get 144 and 224. The qMax keeps the division valid.
        const double w = (contentWidth(i, fm) + 32) / qMax(1.0, total) * width();
        if (i == index)
            return QRect(qRound(x), 0, qRound(w), height());
        // The running position stays unrounded, so rounding errors do not build up along the row.
        x += w;
    }
    // An index outside the row gets a null rectangle, which contains no point.
    return {};
}

void SegmentedSelector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(color::qt(color::outline), 1));
    p.setBrush(color::qt(color::surface));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    for (int i = 0; i < count(); ++i) {
        const QRect segment = segmentRect(i);
        const bool on = i == m_selected;
        // The selected segment keeps its own colour under the pointer; hovering shows only on the
        // others.
        if (on || i == m_hovered) {
            p.setPen(Qt::NoPen);
            p.setBrush(color::qt(on ? color::seed : color::surfaceHigh));
            const QRectF pill = QRectF(segment).adjusted(3, 3, -3, -3);
            p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        }
        const QFont font = segmentFont(on);
        const QColor ink = color::qt(on ? color::onSurface : color::muted);
        p.setFont(font);
        p.setPen(ink);
        if (i < int(m_icons.size())) {
            // The icon and the text sit together in the middle of the segment.
            const QFontMetrics fm(font);
            const int icon = iconSize();
            // Measured in the font this segment is drawn in, not the bold of contentWidth, so that
            // icon and text are truly centred.
            const int content = fm.horizontalAdvance(m_labels[i]) + icon + 6;
            // For a segment starting at 100 and 120 wide, a content of 70 starts at 125.
            const int left = segment.left() + (segment.width() - content) / 2;
            // QRect::center() works from the last pixel, not the edge: at height 33 it gives 16
            // while the middle is 16.5, hence the added half.
            paintIcon(p, QRectF(left, segment.center().y() - icon / 2.0 + 0.5, icon, icon), m_icons[std::size_t(i)],
                      ink, on);
            // Set again because paintIcon has had the painter; the text's colour must not depend
            // on what it left behind.
            p.setPen(ink);
            // The text gets 2 px more than measured; being left-aligned, it does not move because
            // of them.
            p.drawText(QRect(left + icon + 6, segment.top(), content - icon - 6 + 2, segment.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, m_labels[i]);
        } else {
            p.drawText(segment, Qt::AlignCenter, m_labels[i]);
        }
    }
}

void SegmentedSelector::mousePressEvent(QMouseEvent *event)
{
    // A press beside all segments gives -1, which setSelected ignores.
    setSelected(segmentAt(event->position().toPoint()));
}

TabStrip::TabStrip(const UiEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    live::onLanguage(this, env, [this] { retranslate(); });
    live::repaintOnTextScale(this, env);
}

void TabStrip::setTabs(std::vector<live::TextSource> labels)
{
    m_sources = std::move(labels);
    // As in setSegments, the current tab is kept where possible and moved into range without a
    // currentChanged.
    m_current = qBound(0, m_current, qMax(0, int(m_sources.size()) - 1));
    retranslate();
}

void TabStrip::retranslate()
{
    m_labels.clear();
    for (const live::TextSource &source : m_sources)
        m_labels << source.in(m_env.language());
    updateAccessibleName();
    updateGeometry();
    update();
}

void TabStrip::setCurrent(int index)
{
    // This also takes the -1 of a press that hit no tab, and End on an empty strip.
    if (index < 0 || index >= m_labels.size() || index == m_current)
        return;
    // Stored before the signal goes out, so current() is already right for listeners.
    m_current = index;
    updateAccessibleName();
    update();
    emit currentChanged(index);
}

void TabStrip::updateAccessibleName()
{
    nameChoice(this, m_labels, m_current);
}

int TabStrip::tabAt(const QPoint &point) const
{
    for (int i = 0; i < m_labels.size(); ++i) {
        if (tabRect(i).contains(point))
            return i;
    }
    return -1;
}

void TabStrip::mouseMoveEvent(QMouseEvent *event)
{
    const int hovered = tabAt(event->position().toPoint());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void TabStrip::leaveEvent(QEvent *)
{
    m_hovered = -1;
    update();
}

void TabStrip::keyPressEvent(QKeyEvent *event)
{
    // Arrows stop at the ends: Right on the last tab is bounded back to the same index, which
    // setCurrent then ignores.
    if (const int step = arrowStep(event))
        setCurrent(qBound(0, m_current + step, int(m_labels.size()) - 1));
    else if (event->key() == Qt::Key_Home)
        setCurrent(0);
    else if (event->key() == Qt::Key_End)
        setCurrent(int(m_labels.size()) - 1);
    else
        return QWidget::keyPressEvent(event);
    event->accept();
}

QFont TabStrip::tabFont(bool current) const
{
    return typography::font(14, current ? QFont::Bold : QFont::Medium, m_env.scale());
}

QSize TabStrip::sizeHint() const
{
    // The height leaves 20 px around the bold line, 3 of which the underline takes. The width is
    // only a starting value, as the strip expands.
    return QSize(300, QFontMetrics(tabFont(true)).height() + 20);
}

QRect TabStrip::tabRect(int index) const
{
    const int n = qMax(1, int(m_labels.size()));
    // Tabs are equally wide whatever their text. Whole-number division leaves the remainder free
    // at the right: 302 px over three tabs gives 100 each and 2 columns that belong to no tab.
    const int w = width() / n;
    return QRect(index * w, 0, w, height());
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Drawn before the tabs, so that the current tab's underline covers it.
    p.fillRect(QRect(0, height() - 1, width(), 1), color::qt(color::outline));
    for (int i = 0; i < m_labels.size(); ++i) {
        const QRect r = tabRect(i);
        const bool on = i == m_current;
        p.setFont(tabFont(on));
        p.setPen(color::qt(on || i == m_hovered ? color::onSurface : color::muted));
        // The 3 px taken off below are the underline's height; they are left out for each tab, so
        // all labels sit on the same line.
        p.drawText(r.adjusted(4, 0, -4, -3), Qt::AlignCenter, m_labels[i]);
        // The underline stops 12 px short of the tab on both sides and fills the bottom three
        // pixel rows.
        if (on)
            p.fillRect(QRect(r.left() + 12, height() - 3, r.width() - 24, 3), color::qt(color::accentGold));
    }
}

void TabStrip::mousePressEvent(QMouseEvent *event)
{
    setCurrent(tabAt(event->position().toPoint()));
}

} // namespace sorvane
