/*
 * Two painted controls for choosing: a chip that is on or off, and a strip of tabs with one
 * current. The chip leaves its state to QAbstractButton and adds the size and the look, both of
 * which depend on whether it is checked. The strip keeps its own index, which clicks and keys
 * change through setCurrent, where currentChanged is emitted. Its labels are rebuilt from their
 * sources in retranslate, and tabRect serves both painting and hit testing.
 */
#include "controls/selectors.h"

#include "controls/choice_row.h"
#include "controls/hover_tracker.h"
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

} // namespace

ToggleChip::ToggleChip(const UiEnvironment &env, const live::TextSource &text, QWidget *parent)
    : QAbstractButton(parent)
    , m_env(env)
{
    text.applyTo(this, env);
    live::repaintOnTextScale(this, env);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Has Qt repaint the chip when the pointer enters or leaves, which paintEvent needs because it
    // picks its colours by underMouse().
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The check mark takes room when on: the layout has to hear of the new width.
    connect(this, &QAbstractButton::toggled, this, [this] { updateGeometry(); });
}

QSize ToggleChip::sizeHint() const
{
    // Measured in fractions, as the text is painted, and rounded up so that the last glyph is never cut.
    const QFontMetricsF fm(typography::font(typography::Role::chip, m_env.scale()));
    // The mark's room is one line height, the same step paintEvent moves the text by. With a line
    // height of 16 and a text of 40, the chip is 68 wide when off and 84 when on.
    const double check = isChecked() ? fm.height() : 0;
    const double width = kChipPadLeft + check + fm.horizontalAdvance(text()) + kChipPadRight + 2;
    return QSize(int(std::ceil(width)), int(std::ceil(fm.height())) + 14);
}

void ToggleChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // On wins over hover: a checked chip keeps its outline and ground under the pointer.
    p.setPen(QPen(palette::qt(on ? palette::primary : underMouse() ? palette::outlineHover : palette::outline), 1));
    p.setBrush(on ? palette::withOpacity(palette::primary, 0.16)
                  : palette::qt(underMouse() ? palette::surfaceHigh : palette::surface));
    p.drawRoundedRect(box, 8, 8);
    const QFont font = typography::font(typography::Role::chip, m_env.scale());
    const QFontMetrics fm(font);
    double x = kChipPadLeft;
    if (on) {
        // The mark is a little smaller than its room and starts 2 pixels further left, which
        // leaves a gap before the text: at a line height of 16 it spans 12 to 26, and the text
        // starts at 30.
        const double size = fm.height() - 2;
        paintIcon(p, QRectF(x - 2, (height() - size) / 2, size, size), Icon::check, palette::qt(palette::primary));
        x += fm.height();
    }
    p.setFont(font);
    p.setPen(palette::qt(on ? palette::onSurface : palette::muted));
    p.drawText(QRectF(x, 0, width() - x - kChipPadRight, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

TabStrip::TabStrip(const UiEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_hover = new HoverTracker(this, [this](const QPoint &point) { return tabAt(point); });
    live::onLanguage(this, env, [this] { retranslate(); });
    live::repaintOnTextScale(this, env);
}

void TabStrip::setTabs(std::vector<live::TextSource> labels)
{
    m_sources = std::move(labels);
    // Keeps the current tab where it still exists, else takes the last one, without emitting
    // currentChanged. It has to happen before retranslate, which names the current tab for
    // accessibility.
    m_current = qBound(0, m_current, qMax(0, int(m_sources.size()) - 1));
    retranslate();
}

void TabStrip::retranslate()
{
    m_labels = choice_row::labelsIn(m_sources, m_env.language());
    updateAccessibleName();
    updateGeometry();
    update();
}

void TabStrip::setCurrent(int index)
{
    // Indexes out of range are ignored here, so End on a strip without tabs, which asks for -1,
    // does nothing.
    if (index < 0 || index >= m_labels.size() || index == m_current)
        return;
    m_current = index;
    updateAccessibleName();
    update();
    emit currentChanged(index);
}

void TabStrip::updateAccessibleName()
{
    choice_row::nameChoice(this, m_labels, m_current);
}

int TabStrip::tabAt(const QPoint &point) const
{
    return choice_row::partAt(
        int(m_labels.size()), [this](int i) { return tabRect(i); }, point);
}

void TabStrip::keyPressEvent(QKeyEvent *event)
{
    if (const int step = choice_row::arrowStep(event))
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
    return typography::font(typography::Role::body, current ? QFont::Bold : QFont::Medium, m_env.scale());
}

QSize TabStrip::sizeHint() const
{
    // The height is that of the bold font whichever tab is current, so switching tabs does not
    // move the layout. The width is a fixed wish that does not depend on the labels.
    return QSize(300, QFontMetrics(tabFont(true)).height() + 20);
}

QRect TabStrip::tabRect(int index) const
{
    // At least 1, so that a strip without tabs does not divide by zero.
    const int n = qMax(1, int(m_labels.size()));
    // Whole pixels keep the tabs equally wide; a remainder stays free at the right, as 100 pixels
    // for three tabs give 33 each and leave 1.
    const int w = width() / n;
    return QRect(index * w, 0, w, height());
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Drawn before the tabs so that the current tab's underline, 3 pixels high, covers this line.
    p.fillRect(QRect(0, height() - 1, width(), 1), palette::qt(palette::outline));
    for (int i = 0; i < m_labels.size(); ++i) {
        const QRect r = tabRect(i);
        const bool on = i == m_current;
        p.setFont(tabFont(on));
        p.setPen(palette::qt(on || i == m_hover->hovered() ? palette::onSurface : palette::muted));
        // The bottom 3 pixels are left out so that the text is centred in the space above the
        // underline, and tabs that are not current keep the same text height.
        p.drawText(r.adjusted(4, 0, -4, -3), Qt::AlignCenter, m_labels[i]);
        if (on)
            p.fillRect(QRect(r.left() + 12, height() - 3, r.width() - 24, 3), palette::qt(palette::accentGold));
    }
}

void TabStrip::mousePressEvent(QMouseEvent *event)
{
    setCurrent(tabAt(event->position().toPoint()));
}

} // namespace sorvane
