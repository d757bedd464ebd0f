/*
 * Shows an inbreeding value as text, band chip, filled track and legend.
 * InbreedingBarContent::make works out the texts, colours, ticks and fill for one language; the
 * bar keeps the result, and the track and the legend items read it by reference when they measure
 * and paint. On a change of language the bar assigns a fresh content in place, so those children
 * stay and need only a new layout and repaint.
 */
#include "controls/inbreeding_bar.h"

#include "controls/chips.h"
#include "controls/f_scale_tooltip.h"
#include "controls/flow_layout.h"
#include "controls/live.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/controls_texts.h"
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

// The percentage at the right end of the track. Ticks and fill are both divided by it, but the
// "25%" painted at the end is written out and has to change with it.
constexpr double kScaleEnd = 25;

// The track with its fill and ticks, and the scale's numbers under it.
class BarTrack : public QWidget
{
public:
    BarTrack(const InbreedingBarContent &content, const UiEnvironment &env, QWidget *parent)
        : QWidget(parent)
        , m_content(content)
        , m_env(env)
    {
        // Only the row of numbers grows with the text scale; the track stays 12 pixels high.
        live::onTextScale(this, env, [this] {
            setMinimumHeight(sizeHint().height());
            updateGeometry();
            update();
        });
    }

    // Track of 12, gap of 6 and one line of caption text; paintEvent starts the numbers at 18 to
    // match.
    QSize sizeHint() const override { return QSize(200, 12 + 6 + QFontMetrics(font()).height()); }

protected:
    // Hides QWidget::font(), so that measuring and painting use the same scaled font.
    QFont font() const { return typography::font(typography::Role::caption, m_env.scale()); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width();
        const QRectF track(0, 0, w, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::qt(palette::trackGround));
        p.drawRoundedRect(track, 6, 6);
        if (m_content.band && m_content.fill > 0) {
            p.setBrush(palette::qt(m_content.bandColor));
            // At least 12 wide, so that the ends with their radius of 6 stay round: 0.5 % on a 300
            // pixel track would be 6 wide and is drawn as 12. A value of 0 gets no fill at all.
            p.drawRoundedRect(QRectF(0, 0, qMax(12.0, w * m_content.fill), 12), 6, 6);
        }
        p.setBrush(QColor(0, 0, 0, 66));
        // Tick 10 on a 300 pixel track falls at 10 / 25 * 300 = 120; its number is centred there
        // later, in a box from 90 to 150.
        for (const int tick : m_content.ticks)
            p.drawRect(QRectF(tick / kScaleEnd * w - 1, 0, 1.5, 12));

        p.setFont(font());
        p.setPen(palette::qt(palette::muted));
        const int y = 18;
        const int h = QFontMetrics(font()).height();
        p.drawText(QRectF(0, y, 60, h), Qt::AlignLeft, QStringLiteral("0%"));
        for (const int tick : m_content.ticks)
            p.drawText(QRectF(tick / kScaleEnd * w - 30, y, 60, h), Qt::AlignHCenter, QString::number(tick) + u'%');
        p.drawText(QRectF(w - 60, y, 60, h), Qt::AlignRight, QStringLiteral("25%"));
    }

private:
    // Refers to the bar's member, so a content assigned there shows at the next paint.
    const InbreedingBarContent &m_content;
    UiEnvironment m_env;
};

// A coloured dot with the label of one band of the bar's legend.
class LegendItem : public QWidget
{
public:
    LegendItem(const InbreedingBarContent &content, std::size_t index, const UiEnvironment &env, QWidget *parent)
        : QWidget(parent)
        , m_content(content)
        , m_index(index)
        , m_env(env)
    {
        live::repaintOnTextScale(this, env);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        // The text starts at 14, after the 9 pixel dot and a gap; the other 2 are spare width.
        return QSize(fm.horizontalAdvance(entry().text) + 16, fm.height() + 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::qt(entry().color));
        p.drawEllipse(QPointF(4.5, height() / 2.0), 4.5, 4.5);
        p.setFont(font());
        p.setPen(palette::qt(entry().color));
        p.drawText(QRect(14, 0, width() - 14, height()), Qt::AlignVCenter | Qt::AlignLeft, entry().text);
    }

private:
    // Items are made once and keep their index, so a renewed legend must not have fewer entries:
    // at() would throw.
    const InbreedingBarContent::LegendEntry &entry() const { return m_content.legend.at(m_index); }
    QFont font() const { return typography::font(typography::Role::footnote, m_env.scale()); }

    const InbreedingBarContent &m_content;
    std::size_t m_index;
    UiEnvironment m_env;
};

} // namespace

InbreedingBarContent InbreedingBarContent::make(Language language, InbreedingKind kind, std::optional<double> fraction)
{
    InbreedingBarContent c;
    if (kind == InbreedingKind::pedigree) {
        c.ticks = {5, 10, 15};
        for (const auto &entry : InbreedingScale::pedigreeLegend(language))
            c.legend.push_back({entry.text, entry.color});
    } else {
        c.ticks = {10, 14, 18, 21};
        for (const auto &entry : InbreedingScale::genomicLegend(language))
            c.legend.push_back({entry.text, entry.color});
    }
    // Ticks and legend are set by now, so a bar without a value still shows its scale; band stays
    // empty and fill 0.
    if (!fraction) {
        c.valueText = texts::controls::pendingData.in(language);
        c.valueColor = palette::pendingGrey;
        return c;
    }
    // The band and its colour are chosen from the unrounded percentage; only the text is rounded
    // to one decimal.
    const double percent = *fraction * 100;
    if (kind == InbreedingKind::pedigree) {
        c.band = InbreedingScale::pedigreeLabel(language, percent);
        c.bandColor = InbreedingScale::pedigreeColor(percent);
    } else {
        c.band = InbreedingScale::genomicLabel(language, percent);
        c.bandColor = InbreedingScale::genomicColor(percent);
    }
    c.valueText = fmt::fixed(percent, 1) + u'%';
    c.valueColor = c.bandColor;
    // 0.0625 gives 6.25 / 25 = 0.25 of the track. 0.30 is held at 25 and fills it whole, though
    // the text still reads 30.0%; a negative value gives 0.
    c.fill = std::clamp(percent, 0.0, kScaleEnd) / kScaleEnd;
    return c;
}

InbreedingBar::InbreedingBar(const UiEnvironment &env, InbreedingKind kind, std::optional<double> fraction,
                             QWidget *parent)
    : QWidget(parent)
    , m_content(InbreedingBarContent::make(env.language(), kind, fraction))
{
    setObjectName(QStringLiteral("inbreedingBar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    // Created empty; the language callback at the end of the constructor sets its text.
    QLabel *value = ui::label(env, QString(), typography::Role::body, this);
    value->setObjectName(QStringLiteral("inbreedingValue"));
    // The large figure role is for a real value; the pending text keeps the body role.
    if (m_content.band)
        ui::setRole(value, env, typography::Role::figure);
    ui::setTextColor(value, m_content.valueColor);
    top->addWidget(value);
    if (m_content.band) {
        // A band exists only when the fraction does, so the dereference always has a value here.
        const double percent = *fraction * 100;
        auto *band = new Chip(
            env,
            [kind, percent](Language language) {
                return kind == InbreedingKind::pedigree ? InbreedingScale::pedigreeLabel(language, percent)
                                                        : InbreedingScale::genomicLabel(language, percent);
            },
            m_content.bandColor, this);
        band->setObjectName(QStringLiteral("inbreedingBand"));
        band->setSolidColors(m_content.bandColor, palette::withAlpha(m_content.bandColor, 0.15));
        band->setTextRole(typography::Role::label, QFont::Bold);
        band->setRadius(6);
        // The pedigree bands differ from screen to screen: the label says which ones it reads.
        if (kind == InbreedingKind::pedigree)
            live::setToolTip(band, env, [](Language l) { return fScaleTooltip(FScale::profile, l); });
        top->addWidget(band, 0, Qt::AlignVCenter);
    }
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(new BarTrack(m_content, env, this));

    auto *legend = new QWidget(this);
    auto *flow = new FlowLayout(legend, 12);
    for (std::size_t i = 0; i < m_content.legend.size(); ++i)
        flow->addWidget(new LegendItem(m_content, i, env, legend));
    layout->addWidget(legend);

    // A change of language renews the texts in place; the bar and its colours stay.
    live::onLanguage(this, env, [this, env, kind, fraction, value, legend] {
        // Kind and fraction were captured by value, so the same number is worded again. The band
        // chip is not touched here, as it has its own function from language to label.
        m_content = InbreedingBarContent::make(env.language(), kind, fraction);
        value->setText(m_content.valueText);
        // The direct children of the legend are its items. Their width depends on the text, so the
        // flow layout has to ask for their size again before they are repainted.
        for (QWidget *item : legend->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            item->updateGeometry();
            item->update();
        }
    });
}

} // namespace sorvane
