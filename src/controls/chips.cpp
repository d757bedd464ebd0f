/*
 * Draws a rounded label with an optional icon and keeps its size hint in step with its content.
 * sizeHint and paintEvent both take the font from chipFont and use the same paddings and icon
 * space, so a change to one needs the same change in the other. Setters that alter the measure
 * call updateGeometry as well as update, while a change of colours only repaints.
 */
#include "controls/chips.h"

#include "theme/colors.h"
#include "theme/typography.h"

#include <QPainter>

namespace sorvane {

namespace {
constexpr int kPadX = 7;
constexpr int kPadY = 3;
} // namespace

Chip::Chip(const UiEnvironment &env, const live::TextSource &text, quint32 argb, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_text(text)
    , m_textColor(palette::qt(argb))
    , m_fill(palette::withOpacity(argb, 0.12))
    , m_borderColor(palette::withOpacity(argb, 0.35))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    live::repaintOnTextScale(this, env);
    // A text that does not follow the language keeps its width when the language changes, so it
    // needs no new measure.
    if (m_text.followsLanguage()) {
        live::onLanguage(this, env, [this] {
            updateGeometry();
            update();
        });
    }
}

void Chip::setSolidColors(quint32 textArgb, quint32 fillArgb)
{
    m_textColor = palette::qt(textArgb);
    m_fill = palette::qt(fillArgb);
    m_border = false;
    update();
}

void Chip::setIcon(Icon icon)
{
    m_icon = icon;
    updateGeometry();
    update();
}

void Chip::setTextRole(typography::Role role)
{
    setTextRole(role, typography::style(role).weight);
}

void Chip::setTextRole(typography::Role role, int weight)
{
    m_role = role;
    m_weight = weight;
    updateGeometry();
    update();
}

QFont Chip::chipFont() const
{
    return typography::font(m_role, m_weight, m_env.scale());
}

QSize Chip::sizeHint() const
{
    const QFontMetrics fm(chipFont());
    // The icon is drawn 2 pixels smaller than the line height but takes 3 more than it, which
    // leaves 5 pixels before the text.
    const int iconSpace = m_icon ? fm.height() + 3 : 0;
    return QSize(fm.horizontalAdvance(text()) + iconSpace + 2 * kPadX, fm.height() + 2 * kPadY);
}

void Chip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(m_border ? QPen(m_borderColor, 1) : Qt::NoPen);
    p.setBrush(m_fill);
    p.drawRoundedRect(box, m_radius, m_radius);

    const QFont font = chipFont();
    const QFontMetrics fm(font);
    double x = kPadX;
    if (m_icon) {
        const double size = fm.height() - 2;
        paintIcon(p, QRectF(x, (height() - size) / 2, size, size), *m_icon, m_textColor, true);
        x += fm.height() + 3;
    }
    p.setFont(font);
    p.setPen(m_textColor);
    // At the hinted width this leaves the text its measured advance plus one pixel.
    p.drawText(QRectF(x, 0, width() - x - kPadX + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace sorvane
