/*
 * Builds up to two panels from the alerts of a cross. The constructor computes the alerts once and
 * sorts their indexes into warnings and good signs, and banner() turns each group into a frame
 * with an icon and a label per line. The labels do not keep the computed text: they ask
 * crossAlerts() again for the wanted language and pick their line by index. The cross is held by
 * reference and used by those labels, so it must outlive the widget.
 */
#include "screens/crosses/alert_banners.h"

#include "controls/ui_helpers.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

QLabel *alertIcon(const UiEnvironment &env, AlertItem::Kind kind, quint32 argb, QWidget *parent)
{
    auto *icon = new QLabel(parent);
    // Pixmap and size are set only in this callback. It captures copies, as the arguments are gone
    // when a later scale change runs it.
    live::onTextScale(icon, env, [icon, env, kind, argb] {
        const int size = env.scaled(18);
        const QColor tone = palette::qt(argb);
        QIcon drawn;
        // A kind without a case would leave a null icon, which shows as an empty square of the
        // same size.
        switch (kind) {
        case AlertItem::Kind::deltaHigh:
            drawn = makeIcon(Icon::warning, tone, size);
            break;
        case AlertItem::Kind::sprinter:
            drawn = makeIcon(Icon::speed, tone, size);
            break;
        case AlertItem::Kind::largeBsi:
            drawn = makeIcon(Icon::weight, tone, size);
            break;
        case AlertItem::Kind::middleDistance:
            drawn = makeIcon(Icon::star, tone, size, true);
            break;
        case AlertItem::Kind::noDisease:
            drawn = makeIcon(Icon::check, tone, size);
            break;
        case AlertItem::Kind::optimalBsi:
            drawn = makeIcon(Icon::fitness, tone, size);
            break;
        case AlertItem::Kind::openCross:
            drawn = makeIcon(Icon::diversity, tone, size);
            break;
        }
        icon->setPixmap(drawn.pixmap(size, size));
        icon->setFixedSize(size, size);
    });
    return icon;
}

} // namespace

AlertBanners::AlertBanners(const UiEnvironment &env, const CrossResult &cross, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_cross(cross)
    , m_items(crossAlerts(cross, env.language()))
{
    setObjectName(QStringLiteral("alertBanners"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Indexes are kept, not items, since banner() needs the position in the full list. Warning,
    // good sign, warning gives {0, 2} and {1}.
    std::vector<int> warnings, goodSigns;
    for (int i = 0; i < int(m_items.size()); ++i)
        (m_items[std::size_t(i)].warning() ? warnings : goodSigns).push_back(i);
    if (m_items.empty()) {
        // An explicitly hidden child stays hidden when its parent is shown, and a layout gives it
        // no room.
        hide();
        return;
    }
    // Building the warnings first fixes both the order of the panels and the order of m_texts, on
    // which lines() relies.
    if (!warnings.empty())
        layout->addWidget(banner("alertsRed", warnings, palette::alertRedPanel, palette::bad));
    if (!goodSigns.empty())
        layout->addWidget(banner("alertsGreen", goodSigns, palette::alertGreenPanel, palette::good));
}

QWidget *AlertBanners::banner(const char *name, const std::vector<int> &items, quint32 panel, quint32 border)
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QLatin1StringView(name));
    // The selector names this one frame, so the border and background do not spread to the labels
    // inside, which are QFrames too.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
                             .arg(frame->objectName(), palette::css(panel), palette::css(border, 0.3)));
    auto *lines = new QVBoxLayout(frame);
    lines->setContentsMargins(metrics::bannerPadding);
    lines->setSpacing(6);
    for (const int i : items) {
        const AlertItem &item = m_items[std::size_t(i)];
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        // Top alignment keeps the icon beside the first line when the text wraps.
        row->addWidget(alertIcon(m_env, item.kind, item.color, frame), 0, Qt::AlignTop);
        // The same test in another language gives the same items in the same order.
        const CrossResult *cross = &m_cross;
        // The lambda captures the address of the cross and the index, not the cross itself. The
        // at() call would throw if another language gave a shorter list.
        QLabel *text = ui::coloredLabel(
            m_env, [cross, i](Language l) { return crossAlerts(*cross, l).at(std::size_t(i)).text; },
            typography::Role::bodySmall, item.color, frame);
        text->setObjectName(QStringLiteral("alertText"));
        ui::setRole(text, m_env, typography::Role::bodySmall, QFont::Bold);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        lines->addLayout(row);
        m_texts.push_back(text);
    }
    return frame;
}

// Reads the labels themselves, so the result follows the language they currently show.
QStringList AlertBanners::lines() const
{
    QStringList shown;
    for (const QLabel *text : m_texts)
        shown << text->text();
    return shown;
}

} // namespace sorvane
