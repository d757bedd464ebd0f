/*
 * Paints a row of equal-width entries and reports which one the user picks. A click or key only
 * emits destinationChosen; the highlight moves when the owner answers with setSelected. Painting
 * and the label accessors share labelLook, which fits each label to its entry and caches the
 * result, while entryRect gives painting, hovering and clicking the same geometry.
 */
#include "controls/navigation_bar.h"

#include "controls/choice_row.h"
#include "controls/hover_tracker.h"
#include "controls/live.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace sorvane {

namespace {
constexpr int kIconSize = 24;
constexpr auto kLabelRole = typography::Role::footnote;
} // namespace

NavigationBar::NavigationBar(const UiEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
{
    setObjectName(QStringLiteral("navigationBar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    m_hover = new HoverTracker(
        this, [this](const QPoint &point) { return entryAt(point); },
        [this](int hovered) { setCursor(hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor); });
    live::repaintOnTextScale(this, env);
    // The hook also runs once right here, while there are no destinations yet, so
    // updateAccessibleName has to cope with an empty list.
    live::onLanguage(this, env, [this] {
        updateAccessibleName();
        update();
    });
}

// Leaves m_selected as it was. The cached looks need no clearing, because labelLook compares each
// label before reusing one.
void NavigationBar::setDestinations(std::vector<Destination> destinations)
{
    m_destinations = std::move(destinations);
    updateAccessibleName();
    update();
}

// Emits nothing, so an owner can call it from its destinationChosen handler without a loop. An
// index that matches no entry leaves none highlighted.
void NavigationBar::setSelected(int index)
{
    m_selected = index;
    updateAccessibleName();
    update();
}

void NavigationBar::updateAccessibleName()
{
    QStringList labels;
    for (int i = 0; i < count(); ++i)
        labels << labelAt(i);
    choice_row::nameChoice(this, labels, m_selected);
}

int NavigationBar::entryAt(const QPoint &point) const
{
    return choice_row::partAt(
        count(), [this](int i) { return entryRect(i); }, point);
}

QSize NavigationBar::sizeHint() const
{
    const QFontMetrics fm(typography::font(kLabelRole, QFont::Bold, m_env.scale()));
    // The label starts 50 pixels down in paintEvent (12 + 32 + 6), so this total leaves 14 below
    // it. Both use the bold font's height and have to change together.
    return QSize(600, 14 + 32 + 6 + fm.height() + 12);
}

QRect NavigationBar::entryRect(int index) const
{
    // At least 1, so that an empty bar does not divide by zero.
    const int n = qMax(1, count());
    const double w = double(width()) / n;
    // Each left edge is rounded from the exact position, so errors do not add up: three entries in
    // 400 pixels start at 0, 133 and 267.
    return QRect(qRound(index * w), 0, qRound(w), height());
}

// The index must be that of an existing entry. The reference points into m_looks, so it holds only
// until the number of destinations changes.
const NavigationBar::LabelLook &NavigationBar::labelLook(int index) const
{
    m_looks.resize(m_destinations.size());
    LabelLook &look = m_looks[std::size_t(index)];
    const bool on = index == m_selected;
    const int room = entryRect(index).width() - 4;
    const QString label = labelAt(index);
    const double scale = m_env.scale();
    // Everything that affects the fit is compared, including selection, since bold text takes a
    // different width from medium.
    if (look.label == label && look.room == room && look.selected == on && look.scale == scale)
        return look;
    const double full = typography::style(kLabelRole).size * scale;
    // From the usual size down to six tenths of it (never below 9 px), in small steps.
    QFont font = typography::font(kLabelRole, on ? QFont::Bold : QFont::Medium, scale);
    // A full size of 20 is tried down to 12, and one of 13 only down to 9. The tiny tolerance
    // keeps rounding from skipping the limit itself. If nothing fits, the smallest size tried
    // remains and the text is cut; a full size already below 9 skips the loop and keeps its font.
    for (double size = full; size >= std::max(9.0, 0.6 * full) - 1e-9; size -= 0.25) {
        font = typography::font(size, on ? QFont::Bold : QFont::Medium, 1.0);
        // Measured as the label is cut, so that a label said to fit is never cut.
        if (QFontMetrics(font).elidedText(label, Qt::ElideRight, room) == label)
            break;
    }
    look = LabelLook{label, room, on, scale, font, QFontMetrics(font).elidedText(label, Qt::ElideRight, room)};
    return look;
}

QFont NavigationBar::labelFont(int index) const
{
    return labelLook(index).font;
}

QString NavigationBar::shownLabelAt(int index) const
{
    return labelLook(index).shown;
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette::qt(palette::surface));
    p.fillRect(QRect(0, 0, width(), 1), palette::qt(palette::outline));

    // The line keeps the usual label's height, so that a smaller font stays on the same baseline area.
    const int lineHeight = QFontMetrics(typography::font(kLabelRole, QFont::Bold, m_env.scale())).height();
    for (int i = 0; i < count(); ++i) {
        const QRect box = entryRect(i);
        const bool on = i == m_selected;
        const QRectF indicator(box.center().x() - 32, 12, 64, 32);
        // Selection wins over hovering, so the selected entry keeps its colour under the pointer.
        if (on || i == m_hover->hovered()) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette::qt(on ? palette::seed : palette::surfaceHigh));
            p.drawRoundedRect(indicator, 16, 16);
        }
        const QColor ink = palette::qt(on ? palette::onSurface : palette::muted);
        paintIcon(p,
                  QRectF(indicator.center().x() - kIconSize / 2.0, indicator.center().y() - kIconSize / 2.0, kIconSize,
                         kIconSize),
                  m_destinations[std::size_t(i)].icon, ink, on);
        const LabelLook &look = labelLook(i);
        p.setFont(look.font);
        p.setPen(ink);
        // The width matches the room labelLook measured with; a narrower box would clip labels it
        // found to fit.
        const QRect text(box.left() + 2, int(indicator.bottom()) + 6, box.width() - 4, lineHeight);
        p.drawText(text, Qt::AlignCenter, look.shown);
    }
}

// Reports a press on the selected entry too, unlike the keys.
void NavigationBar::mousePressEvent(QMouseEvent *event)
{
    const int index = entryAt(event->position().toPoint());
    if (index >= 0)
        emit destinationChosen(index);
}

void NavigationBar::keyPressEvent(QKeyEvent *event)
{
    int target = -1;
    if (event->key() == Qt::Key_Left)
        target = m_selected - 1;
    else if (event->key() == Qt::Key_Right)
        target = m_selected + 1;
    else if (event->key() == Qt::Key_Home)
        target = 0;
    else if (event->key() == Qt::Key_End)
        target = count() - 1;
    else
        return QWidget::keyPressEvent(event);
    // At either end the target falls outside the range and nothing is emitted, yet the key still
    // counts as handled and does not reach the parent.
    if (target >= 0 && target < count() && target != m_selected)
        emit destinationChosen(target);
    event->accept();
}

} // namespace sorvane
