/*
 * Draws ten columns of probabilities as bars. The constructor copies the usable entries of the map
 * into a fixed array, so the map is not needed afterwards, and paintEvent() draws from that array
 * alone. The size hints and the painting share labelFont(), kGap and barHeight(), so the hinted
 * height has room for a full bar with a text above and below.
 */
#include "screens/crosses/bsi_chart.h"

#include "controls/live.h"
#include "models/number_format.h"
#include "models/probability_map.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QPainter>

#include <algorithm>

namespace sorvane {

namespace {
constexpr int kGap = 4; // between a bar and its texts
} // namespace

BsiChart::BsiChart(const UiEnvironment &env, const ProbabilityMap &distribution, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
{
    setObjectName(QStringLiteral("bsiChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Classes are compared by their number, so "03" is class 3.
    for (qsizetype i = 0; i < distribution.size(); ++i) {
        bool isClass = false;
        const int bsiClass = distribution.keyAt(i).toInt(&isClass);
        // Keys that are not numbers or lie outside 1 to 10 are ignored. If two keys mean the same
        // class, such as "3" and "03", the later one wins.
        if (isClass && bsiClass >= 1 && bsiClass <= 10)
            m_p[std::size_t(bsiClass - 1)] = distribution.valueAt(i).value_or(0.0);
    }
    live::repaintOnTextScale(this, env);
}

QFont BsiChart::labelFont() const
{
    return typography::font(typography::Role::tiny, QFont::DemiBold, m_env.scale());
}

QSize BsiChart::sizeHint() const
{
    const int text = QFontMetrics(labelFont()).height();
    // With text 12 high this is 2 * (12 + 4) + 91 + 2 = 125, where 91 is the bar for a probability
    // of 1.
    return QSize(300, 2 * (text + kGap) + int(barHeight(1)) + 2);
}

QSize BsiChart::minimumSizeHint() const
{
    return QSize(160, sizeHint().height());
}

void BsiChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = labelFont();
    const QFontMetrics fm(font);
    p.setFont(font);
    const double columnWidth = width() / 10.0;
    // Bars take 60% of a column up to a limit: at scale 1 a width of 300 gives 18, and a width of
    // 600 stops at 28 instead of 36.
    const double barWidth = std::min(columnWidth * 0.6, 28.0 * m_env.scale());
    const double baseline = height() - fm.height() - kGap;
    for (int i = 0; i < 10; ++i) {
        // Clamping keeps a value outside 0 to 1 from drawing over the texts or below the baseline.
        const double prob = std::clamp(m_p[std::size_t(i)], 0.0, 1.0);
        const double x = columnWidth * i;
        // A probability of 0 still gets a stub 3 high, and 0.5 gives 47.
        const double h = barHeight(prob);
        const QRectF bar(x + (columnWidth - barWidth) / 2, baseline - h, barWidth, h);
        p.setPen(Qt::NoPen);
        p.setBrush(prob > 0 ? palette::withOpacity(palette::bsiBar, 0.6 + 0.4 * prob) : palette::qt(palette::bsiTrack));
        p.drawRoundedRect(bar, 2, 2);
        p.setPen(palette::qt(palette::secondary));
        p.drawText(QRectF(x, baseline + kGap, columnWidth, fm.height()), Qt::AlignCenter, QString::number(i + 1));
        // The text box reaches 4 past the column on both sides, as a percentage can be wider than
        // a narrow column.
        if (prob >= 0.1) {
            p.setPen(palette::qt(palette::lightGrey));
            p.drawText(QRectF(x - 4, bar.top() - kGap - fm.height(), columnWidth + 8, fm.height()), Qt::AlignCenter,
                       fmt::fixed(prob * 100, 0) + u'%');
        }
    }
}

} // namespace sorvane
