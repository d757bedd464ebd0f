#include "controls/inbreeding_bar.h"

#include "app/app_context.h"
#include "controls/chips.h"
#include "controls/flow_layout.h"
#include "controls/ui_helpers.h"
#include "models/inbreeding_scale.h"
#include "models/number_format.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace sorvane {

namespace {

constexpr double kScaleEnd = 25;
constexpr quint32 kPendingGrey = color::pendingGrey;

struct PedigreeBand
{
    double below; // upper bound, exclusive
    const char16_t *es;
    const char16_t *en;
    const char16_t *range;
    quint32 color;
};

constexpr PedigreeBand kPedigreeBands[] = {
    {5, u"Bajo", u"Low", u" <5%", 0xFF2E7D32},
    {10, u"Mediano", u"Medium", u" 5–10%", 0xFFF9A825},
    {15, u"Alto", u"High", u" 10–15%", 0xFFE65100},
    {1e300, u"Muy alto", u"Very high", u" ≥15%", 0xFFB71C1C},
};

const PedigreeBand &pedigreeBand(double percent)
{
    for (const PedigreeBand &band : kPedigreeBands) {
        if (percent < band.below)
            return band;
    }
    return kPedigreeBands[3]; // NaN
}

// The track with its fill and ticks, and the scale's numbers under it.
class BarTrack : public QWidget
{
public:
    BarTrack(const InbreedingBarContent &content, double scale, QWidget *parent)
        : QWidget(parent)
        , m_content(content)
        , m_scale(scale)
    {
        setMinimumHeight(sizeHint().height());
    }

    QSize sizeHint() const override
    {
        return QSize(200, 12 + 6 + QFontMetrics(font()).height());
    }

protected:
    QFont font() const { return typography::font(11, QFont::Normal, m_scale); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width();
        const QRectF track(0, 0, w, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(color::qt(0xFF26322D));
        p.drawRoundedRect(track, 6, 6);
        if (m_content.band && m_content.fill > 0) {
            p.setBrush(color::qt(m_content.bandColor));
            p.drawRoundedRect(QRectF(0, 0, qMax(12.0, w * m_content.fill), 12), 6, 6);
        }
        p.setBrush(QColor(0, 0, 0, 66));
        for (const int tick : m_content.ticks)
            p.drawRect(QRectF(tick / kScaleEnd * w - 1, 0, 1.5, 12));

        p.setFont(font());
        p.setPen(color::qt(color::muted));
        const int y = 18;
        const int h = QFontMetrics(font()).height();
        p.drawText(QRectF(0, y, 60, h), Qt::AlignLeft, QStringLiteral("0%"));
        for (const int tick : m_content.ticks)
            p.drawText(QRectF(tick / kScaleEnd * w - 30, y, 60, h), Qt::AlignHCenter, QString::number(tick) + u'%');
        p.drawText(QRectF(w - 60, y, 60, h), Qt::AlignRight, QStringLiteral("25%"));
    }

private:
    const InbreedingBarContent &m_content;
    double m_scale;
};

// A coloured dot with its label.
class LegendItem : public QWidget
{
public:
    LegendItem(const InbreedingBarContent::LegendEntry &entry, double scale, QWidget *parent)
        : QWidget(parent)
        , m_entry(entry)
        , m_font(typography::font(11.5, QFont::Normal, scale))
    {
    }

    QSize sizeHint() const override
    {
        const QFontMetrics fm(m_font);
        return QSize(fm.horizontalAdvance(m_entry.text) + 16, fm.height() + 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color::qt(m_entry.color));
        p.drawEllipse(QPointF(4.5, height() / 2.0), 4.5, 4.5);
        p.setFont(m_font);
        p.setPen(color::qt(m_entry.color));
        p.drawText(QRect(14, 0, width() - 14, height()), Qt::AlignVCenter | Qt::AlignLeft, m_entry.text);
    }

private:
    InbreedingBarContent::LegendEntry m_entry;
    QFont m_font;
};

} // namespace

InbreedingBarContent InbreedingBarContent::make(Language language, InbreedingKind kind, std::optional<double> fraction)
{
    InbreedingBarContent c;
    if (kind == InbreedingKind::pedigree) {
        c.ticks = {5, 10, 15};
        for (const PedigreeBand &band : kPedigreeBands)
            c.legend.push_back({pick(language, band.es, band.en) + QString::fromUtf16(band.range), band.color});
    } else {
        c.ticks = {10, 14, 18, 21};
        for (const auto &entry : InbreedingScale::genomicLegend(language))
            c.legend.push_back({entry.text, entry.color});
    }
    if (!fraction) {
        c.valueText = pick(language, u"Datos pendientes", u"Pending data");
        c.valueColor = kPendingGrey;
        return c;
    }
    const double percent = *fraction * 100;
    if (kind == InbreedingKind::pedigree) {
        const PedigreeBand &band = pedigreeBand(percent);
        c.band = pick(language, band.es, band.en);
        c.bandColor = band.color;
    } else {
        c.band = InbreedingScale::genomicLabel(language, percent);
        c.bandColor = InbreedingScale::genomicColor(percent);
    }
    c.valueText = fmt::fixed(percent, 1) + u'%';
    c.valueColor = c.bandColor;
    c.fill = std::clamp(percent, 0.0, kScaleEnd) / kScaleEnd;
    return c;
}

InbreedingBar::InbreedingBar(AppContext &context, InbreedingKind kind, std::optional<double> fraction, QWidget *parent)
    : QWidget(parent)
    , m_content(InbreedingBarContent::make(context.language(), kind, fraction))
{
    setObjectName(QStringLiteral("inbreedingBar"));
    const double scale = context.scale();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    QLabel *value = ui::label(m_content.valueText, m_content.band ? typography::Role::headline : typography::Role::body,
                              this);
    value->setObjectName(QStringLiteral("inbreedingValue"));
    if (m_content.band)
        value->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; font-weight: 800;")
                                 .arg(color::css(m_content.valueColor))
                                 .arg(qRound(28 * scale)));
    else
        ui::setTextColor(value, m_content.valueColor);
    top->addWidget(value);
    if (m_content.band) {
        auto *band = new Chip(*m_content.band, m_content.bandColor, scale, this);
        band->setObjectName(QStringLiteral("inbreedingBand"));
        band->setSolidColors(m_content.bandColor, (m_content.bandColor & 0x00FFFFFF) | 0x26000000);
        band->setFont(12, QFont::Bold);
        band->setRadius(6);
        top->addWidget(band, 0, Qt::AlignVCenter);
    }
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(new BarTrack(m_content, scale, this));

    auto *legend = new QWidget(this);
    auto *flow = new FlowLayout(legend, 12);
    for (const auto &entry : m_content.legend)
        flow->addWidget(new LegendItem(entry, scale, legend));
    layout->addWidget(legend);
}

} // namespace sorvane
