/*
 * Paints the yearly trend of a herd as a chart with two vertical scales. The setters only store
 * their data and ask for a repaint; render filters the years and derives the scales and layout
 * again on each call, so the widget and a picture export share one drawing path. Layers go from
 * back to front: bands, grid and labels, bars, the two lines, the dots and the legend. The years
 * must come in ascending order, because the first and last of them set the horizontal axis.
 */
#include "screens/herd_genetics/f_trend_chart.h"

#include "l10n/texts/herd_genetics_texts.h"
#include "models/number_format.h"
#include "models/pedigree_f_scale.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace sorvane {

namespace {

// A tidy upper end for an axis: 1, 2 or 5 times a power of ten at or above value.
double niceCeiling(double value)
{
    // Zero has no logarithm, and the result is used as a divisor, so an axis without positive
    // values ends at 1.
    if (value <= 0)
        return 1;
    // The power of ten at or below value. For 0.042 it is 0.01; the steps 0.01 and 0.02 are too
    // small, so the result is 0.05.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value)
            return step * power;
    }
    // Fallback for when rounding in log10 or pow leaves even the last step below value.
    return 10 * power;
}

} // namespace

FTrendChart::FTrendChart(const UiEnvironment &env, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
{
    setObjectName(QStringLiteral("fTrendChart"));
    setMinimumHeight(env.scaled(240));
    // The font size affects the height the chart needs, so the layout is told to ask for sizeHint
    // again. A language change alters only painted text, and a repaint is enough for it.
    connect(&env.textScale(), &TextScaleService::changed, this, [this] {
        setMinimumHeight(m_env.scaled(240));
        updateGeometry();
        update();
    });
    connect(&env.locale(), &LocaleService::changed, this, qOverload<>(&QWidget::update));
}

void FTrendChart::setTrend(std::vector<BirthYearTrend> trend)
{
    m_trend = std::move(trend);
    update();
}

void FTrendChart::setFromYear(std::optional<int> fromYear)
{
    m_fromYear = fromYear;
    update();
}

std::vector<BirthYearTrend> FTrendChart::shownYears() const
{
    // The first year is inclusive, and without one the whole trend is returned. The order of
    // m_trend is kept, which render relies on.
    std::vector<BirthYearTrend> shown;
    for (const BirthYearTrend &y : m_trend) {
        if (!m_fromYear || y.year >= *m_fromYear)
            shown.push_back(y);
    }
    return shown;
}

QSize FTrendChart::sizeHint() const
{
    return {m_env.scaled(640), m_env.scaled(280)};
}

void FTrendChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter, size());
}

// Draws from the painter's origin within size and paints no background, so a caller can translate
// the painter and must fill the surface itself. The painter's pen, brush and font are left
// changed.
void FTrendChart::render(QPainter &p, QSize size) const
{
    namespace hg = texts::herdGenetics;
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<BirthYearTrend> years = shownYears();
    const QFont small = typography::font(typography::Role::caption, m_env.scale());
    p.setFont(small);
    const QFontMetricsF fm(small);
    if (years.empty()) {
        p.setPen(palette::qt(palette::muted));
        p.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter, m_env.text(hg::noTrend));
        return;
    }

    const double lineHeight = fm.height();
    // The side margins are measured from sample labels in the current font, so they grow with the
    // text scale.
    const double left = fm.horizontalAdvance(QStringLiteral("00.0 %")) + 10;
    const double right = fm.horizontalAdvance(QStringLiteral("00")) + 12;
    // Leaves 1.6 line heights above the plot for the legend and 2.4 below it for the year labels.
    const QRectF plot(left, lineHeight * 1.6, size.width() - left - right,
                      size.height() - lineHeight * 1.6 - lineHeight * 2.4);
    const double barsHeight = plot.height() * 0.18;

    double maxF = 0, maxEg = 0;
    int maxCount = 0;
    for (const BirthYearTrend &y : years) {
        maxF = std::max(maxF, y.meanF);
        maxEg = std::max(maxEg, y.meanEquivalentGenerations);
        maxCount = std::max(maxCount, y.animals);
    }
    // Five percent of headroom keeps the highest point off the top edge: a maximum of 0.05 becomes
    // 0.0525, and the axis ends at 0.1.
    const double topF = niceCeiling(maxF * 1.05);
    const double topEg = niceCeiling(maxEg * 1.05);
    const int firstYear = years.front().year, lastYear = years.back().year;
    // At least 1, because a single year would otherwise divide by zero here and in the label and
    // bar widths. That single year is drawn in the middle of the plot.
    const double span = std::max(1, lastYear - firstYear);
    auto xOf = [&](int year) {
        return years.size() == 1 ? plot.center().x() : plot.left() + plot.width() * (year - firstYear) / span;
    };
    auto yOfF = [&](double f) { return plot.bottom() - plot.height() * f / topF; };
    auto yOfEg = [&](double eg) { return plot.bottom() - plot.height() * eg / topEg; };

    // The F bands behind the line, in their colours, faintly.
    const double bounds[] = {0, 0.03125, 0.0625, 0.093, 0.125, topF};
    // Bands are cut off at the top of the axis. With topF at 0.05 the loop draws 0 to 0.03125 and
    // 0.03125 to 0.05, then stops at 0.0625. The stop also keeps the last bound from being used
    // out of order when topF is below 0.125.
    for (int b = 0; b + 1 < 6; ++b) {
        if (bounds[b] >= topF)
            break;
        const double top = std::min(bounds[b + 1], topF);
        const QRectF band(plot.left(), yOfF(top), plot.width(), yOfF(bounds[b]) - yOfF(top));
        p.fillRect(band, palette::withOpacity(PedigreeFScale::fBandColor(bounds[b]), 0.08));
    }

    // Grid and scales: F on the left, equivalent generations on the right.
    p.setPen(QPen(palette::qt(palette::outline), 1));
    for (int i = 0; i <= 4; ++i) {
        const double y = plot.bottom() - plot.height() * i / 4;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(palette::qt(palette::muted));
    for (int i = 0; i <= 4; ++i) {
        const double y = plot.bottom() - plot.height() * i / 4;
        // An axis that ends below 4 % gets one decimal, as its quarters are fractions of a
        // percent: with topF at 0.02 the labels run 0.0, 0.5, 1.0, 1.5 and 2.0.
        p.drawText(QRectF(0, y - lineHeight / 2, left - 6, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                   fmt::fixed(100 * topF * i / 4, topF * 100 < 4 ? 1 : 0) + QStringLiteral(" %"));
        p.drawText(QRectF(plot.right() + 6, y - lineHeight / 2, right - 6, lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, fmt::fixed(topEg * i / 4, 0));
    }
    // Years along the bottom: about one label per 80 pixels.
    const int labels = std::max(1, int(plot.width() / m_env.scaled(80)));
    // Rounded up so that labels don't crowd: 60 years with room for 8 labels gives 7.5, so every
    // 8th year is marked. The last year gets a label only when a step lands on it.
    const int step = std::max(1, int(std::ceil(span / labels)));
    for (int year = firstYear; year <= lastYear; year += step) {
        const double x = xOf(year);
        p.drawText(QRectF(x - 40, plot.bottom() + 4, 80, lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(year));
    }

    // Animals per year, as bars along the bottom.
    const double barWidth = std::max(1.0, std::min(12.0, plot.width() / (span + 1) * 0.7));
    for (const BirthYearTrend &y : years) {
        // The year with the most animals reaches the full bar height, 18 % of the plot. The lower
        // limit of 1 avoids dividing by zero when no year has animals.
        const double h = barsHeight * y.animals / std::max(1, maxCount);
        p.fillRect(QRectF(xOf(y.year) - barWidth / 2, plot.bottom() - h, barWidth, h),
                   palette::withOpacity(palette::muted, 0.35));
    }

    // Mean equivalent generations.
    QPainterPath eg;
    // The first point has to be a moveTo, or the line would start at the origin. Years absent from
    // the data are bridged by a straight segment.
    for (std::size_t i = 0; i < years.size(); ++i) {
        const QPointF point(xOf(years[i].year), yOfEg(years[i].meanEquivalentGenerations));
        i == 0 ? eg.moveTo(point) : eg.lineTo(point);
    }
    p.setPen(QPen(palette::qt(palette::tierElite), 1.6, Qt::DashLine));
    // drawPath also fills with the current brush, so it is cleared for this line and the next.
    p.setBrush(Qt::NoBrush);
    p.drawPath(eg);

    // Mean F, its points in the colours of their bands.
    QPainterPath line;
    for (std::size_t i = 0; i < years.size(); ++i) {
        const QPointF point(xOf(years[i].year), yOfF(years[i].meanF));
        i == 0 ? line.moveTo(point) : line.lineTo(point);
    }
    p.setPen(QPen(palette::qt(palette::onSurface), 1.6));
    p.drawPath(line);
    // Smaller dots for long ranges, where the points lie close together.
    const double dot = years.size() > 60 ? 2.5 : 3.5;
    p.setPen(Qt::NoPen);
    for (const BirthYearTrend &y : years) {
        p.setBrush(palette::qt(PedigreeFScale::fBandColor(y.meanF)));
        p.drawEllipse(QPointF(xOf(y.year), yOfF(y.meanF)), dot, dot);
    }

    // Legend above the plot.
    double x = plot.left();
    const double legendY = lineHeight * 0.8;
    // Each call moves x past its 18 pixel sample, the text and the gaps, so the next entry starts
    // where this one ends.
    auto legend = [&](const QColor &swatch, Qt::PenStyle style, const QString &text) {
        p.setPen(QPen(swatch, 2, style));
        p.drawLine(QPointF(x, legendY), QPointF(x + 18, legendY));
        p.setPen(palette::qt(palette::muted));
        p.drawText(QPointF(x + 24, legendY + fm.ascent() / 2 - 1), text);
        x += 24 + fm.horizontalAdvance(text) + 18;
    };
    legend(palette::qt(palette::onSurface), Qt::SolidLine, m_env.text(hg::meanF));
    legend(palette::qt(palette::tierElite), Qt::DashLine, m_env.text(hg::meanEg));
    p.fillRect(QRectF(x, legendY - 4, 10, 8), palette::withOpacity(palette::muted, 0.35));
    p.setPen(palette::qt(palette::muted));
    // The bars have no axis of their own; the highest yearly count goes into this text instead.
    const QString counts = m_env.text(hg::animalsPerYear, maxCount);
    p.drawText(QPointF(x + 16, legendY + fm.ascent() / 2 - 1), counts);
}

} // namespace sorvane
