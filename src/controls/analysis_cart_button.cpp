/*
 * Draws a tool button with the cart's entry count over its icon and opens the cart sheet on a
 * click. The button stores no count: the cart's changed signal only asks for a repaint, and
 * painting reads the size afresh.
 */
#include "controls/analysis_cart_button.h"

#include "services/navigator.h"
#include "controls/analysis_cart_sheet.h"
#include "controls/bottom_sheet.h"
#include "controls/live.h"
#include "l10n/texts/controls_texts.h"
#include "services/analysis_cart_service.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QPainter>

namespace sorvane {

AnalysisCartButton::AnalysisCartButton(const UiEnvironment &env, AnalysisCartService &cart, Navigator &navigator,
                                       QWidget *parent)
    : QToolButton(parent)
    , m_env(env)
    , m_cart(cart)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("analysisCartButton"));
    live::setToolTip(this, env, texts::controls::cartTitle);
    setIcon(makeIcon(Icon::listCheck, palette::qt(palette::muted), 24));
    setIconSize(QSize(24, 24));
    setFixedSize(40, 36);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QToolButton::clicked, this, &AnalysisCartButton::openSheet);
    connect(&m_cart, &AnalysisCartService::changed, this, qOverload<>(&QWidget::update));
    live::repaintOnTextScale(this, env);
}

int AnalysisCartButton::badgeCount() const
{
    return m_cart.size();
}

void AnalysisCartButton::paintEvent(QPaintEvent *event)
{
    // The base class paints first so that the badge lies on top of the icon.
    QToolButton::paintEvent(event);
    const int count = badgeCount();
    if (count == 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = typography::font(typography::Role::tiny, m_env.scale());
    p.setFont(font);
    const QString text = QString::number(count);
    // The badge is never narrower than it is high, so a short number gets a circle. With a text 7
    // wide and a font height of 18, w is max(15, 18) = 18; on the 40-wide button the badge runs
    // from 21 to 39, one unit short of the right edge.
    const int w = qMax(QFontMetrics(font).horizontalAdvance(text) + 8, QFontMetrics(font).height());
    const QRectF badge(width() - w - 1, 1, w, QFontMetrics(font).height());
    p.setPen(Qt::NoPen);
    p.setBrush(palette::qt(palette::good));
    p.drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
    p.setPen(palette::qt(palette::black));
    p.drawText(badge, Qt::AlignCenter, text);
}

void AnalysisCartButton::openSheet()
{
    // Each click builds a new sheet, so nothing from an earlier one is reused.
    m_navigator.showSheet(new BottomSheet(new AnalysisCartSheet(m_env, m_cart, m_navigator), true));
}

} // namespace sorvane
