/*
 * Lays out a bar in one row: back button, title group, a stretch, then the action group. Callers
 * fill it after construction, and both groups show added widgets in the order of the calls. The
 * bar paints its own background and navigates nowhere itself; a click on the back button is only
 * passed on as backRequested().
 */
#include "controls/title_bar.h"

#include "controls/analysis_cart_button.h"
#include "controls/language_toggle.h"
#include "controls/text_scale_toggle.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/access_texts.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace sorvane {

TitleBar::TitleBar(const UiEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
{
    setObjectName(QStringLiteral("titleBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(metrics::barPadding);
    row->setSpacing(8);

    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setIcon(makeIcon(Icon::back, palette::qt(palette::onSurface), 22));
    m_back->setIconSize(QSize(22, 22));
    m_back->setCursor(Qt::PointingHandCursor);
    live::setToolTip(m_back, env, texts::access::backTooltip);
    // Hidden until setBackVisible(true); a hidden widget takes no room in the row, so the title
    // starts at the left margin.
    m_back->hide();
    connect(m_back, &QToolButton::clicked, this, &TitleBar::backRequested);
    row->addWidget(m_back);

    m_titleRow = new QHBoxLayout;
    m_titleRow->setSpacing(4);
    m_title = ui::label(env, QString(), typography::Role::title, this);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_titleRow->addWidget(m_title);
    row->addLayout(m_titleRow);
    // Takes the spare width, which pushes the actions to the right end.
    row->addStretch(1);

    m_actions = new QHBoxLayout;
    m_actions->setSpacing(6);
    row->addLayout(m_actions);
    // Main screens and pushed pages share one bar height, whatever their actions.
    live::onTextScale(this, env, [this] { setFixedHeight(m_env.scaled(kHeight)); });
}

void TitleBar::setTitle(const live::TextSource &title)
{
    title.applyTo(m_title, m_env);
}

QString TitleBar::title() const
{
    return m_title->text();
}

void TitleBar::setBackVisible(bool visible)
{
    m_back->setVisible(visible);
}

void TitleBar::addTitleWidget(QWidget *widget)
{
    m_titleRow->addWidget(widget, 0, Qt::AlignVCenter);
}

void TitleBar::addAction(QWidget *widget)
{
    m_actions->addWidget(widget, 0, Qt::AlignVCenter);
}

void TitleBar::addStandardActions()
{
    addAction(new LanguageToggle(m_env, this));
    addAction(new TextScaleToggle(m_env, this));
}

void TitleBar::addStandardActions(AnalysisCartService &cart, Navigator &navigator)
{
    // Runs first so that the cart comes out last. Call one of the two overloads, not both, or the
    // toggles appear twice.
    addStandardActions();
    addAction(new AnalysisCartButton(m_env, cart, navigator, this));
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette::qt(palette::background));
    // A line of one pixel along the bottom edge, drawn after the background so that it stays
    // visible.
    p.fillRect(QRect(0, height() - 1, width(), 1), palette::qt(palette::outline));
}

} // namespace sorvane
