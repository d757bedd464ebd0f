/*
 * Draws a pill-shaped toggle whose checked state, kept by the base button, selects the colours of
 * outline, fill, dot and text. The size hint and the painting repeat the same measures, so a
 * change to the padding, dot size or gap must be made in both.
 */
#include "screens/structure/level_chip.h"

#include "theme/colors.h"
#include "theme/typography.h"

#include <QPainter>

namespace sorvane {

namespace {
constexpr int kPadX = 12;
constexpr int kPadY = 7;
} // namespace

LevelChip::LevelChip(const UiEnvironment &env, const live::TextSource &text, quint32 dotArgb, QWidget *parent)
    : QAbstractButton(parent)
    , m_env(env)
    , m_dot(dotArgb)
{
    // This must come before the next call, since a button that is not checkable ignores being
    // checked.
    setCheckable(true);
    setChecked(true);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves, which the hover colours in the painting
    // rely on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    text.applyTo(this, env);
    live::repaintOnTextScale(this, env);
}

QFont LevelChip::chipFont() const
{
    return typography::font(typography::Role::chip, m_env.scale());
}

QSize LevelChip::sizeHint() const
{
    const QFontMetrics fm(chipFont());
    // With a font height of 17 the dot is 10 wide; a text 50 wide then gives a chip of 12 + 10 + 7
    // + 50 + 12 = 91 by 31.
    const int dot = fm.height() / 2 + 2;
    return QSize(kPadX + dot + 7 + fm.horizontalAdvance(text()) + kPadX, fm.height() + 2 * kPadY);
}

void LevelChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Hover shows only while unchecked; a checked chip keeps its primary outline.
    p.setPen(QPen(palette::qt(on ? palette::primary : underMouse() ? palette::outlineHover : palette::outline), 1));
    p.setBrush(on ? palette::withOpacity(palette::primary, 0.14)
                  : palette::qt(underMouse() ? palette::surfaceHigh : palette::surface));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);

    const QFont font = chipFont();
    const QFontMetrics fm(font);
    const double dot = fm.height() / 2 + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? palette::qt(m_dot) : palette::withOpacity(m_dot, 0.35));
    p.drawEllipse(QRectF(kPadX, (height() - dot) / 2, dot, dot));
    p.setFont(font);
    p.setPen(palette::qt(on ? palette::onSurface : palette::muted));
    const double x = kPadX + dot + 7;
    // At the hinted size the remaining width equals the text's measured advance; the 2 extra
    // pixels borrow from the right padding as slack.
    p.drawText(QRectF(x, 0, width() - x - kPadX + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace sorvane
