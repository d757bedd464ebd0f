#include "controls/analysis_cart_button.h"

#include "app/app_context.h"
#include "app/navigator.h"
#include "controls/analysis_cart_sheet.h"
#include "controls/bottom_sheet.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QPainter>

namespace sorvane {

AnalysisCartButton::AnalysisCartButton(AppContext &context, QWidget *parent)
    : QToolButton(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("analysisCartButton"));
    setToolTip(QStringLiteral("Para analizar"));
    setIcon(makeIcon(Icon::listCheck, color::qt(color::muted), 24));
    setIconSize(QSize(24, 24));
    setFixedSize(40, 36);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QToolButton::clicked, this, &AnalysisCartButton::openSheet);
    connect(&m_context.cart, &AnalysisCartService::changed, this, qOverload<>(&QWidget::update));
    connect(&m_context.textScale, &TextScaleService::changed, this, qOverload<>(&QWidget::update));
}

int AnalysisCartButton::badgeCount() const
{
    return m_context.cart.size();
}

void AnalysisCartButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    const int count = badgeCount();
    if (count == 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = typography::font(10, QFont::Bold, m_context.scale());
    p.setFont(font);
    const QString text = QString::number(count);
    const int w = qMax(QFontMetrics(font).horizontalAdvance(text) + 8, QFontMetrics(font).height());
    const QRectF badge(width() - w - 1, 1, w, QFontMetrics(font).height());
    p.setPen(Qt::NoPen);
    p.setBrush(color::qt(color::good));
    p.drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
    p.setPen(color::qt(color::black));
    p.drawText(badge, Qt::AlignCenter, text);
}

void AnalysisCartButton::openSheet()
{
    m_context.navigator.showSheet(new BottomSheet(new AnalysisCartSheet(m_context), true));
}

} // namespace sorvane
