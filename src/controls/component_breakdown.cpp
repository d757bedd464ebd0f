/*
 * Builds a column of score rows from one cross. The constructor gathers the points, the detail
 * texts and the help ids into Row values, and row() turns each of them into a small grid of
 * number, title line and bar. The points choose the colour and the bar's fill, while the detail
 * text comes mostly from the cross's own figures, so the two can be present or missing
 * independently. The navigator is kept by reference for the help buttons and must outlive the
 * widget.
 */
#include "controls/component_breakdown.h"

#include "controls/info_buttons.h"
#include "controls/proportion_bar.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/crosses_texts.h"
#include "models/cross_result.h"
#include "models/cross_scale.h"
#include "models/number_format.h"
#include "theme/colors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace sorvane {

namespace {

// ΔF with its sign: "+1.2", "-3.0".
QString signedDelta(double delta)
{
    // Zero counts as a gain and gets the plus sign; a negative number already brings its own
    // minus.
    return (delta >= 0 ? QStringLiteral("+") : QString()) + fmt::fixed(delta, 1);
}

// A title that asks for the width of its whole text on one line, and wraps
// only when its row cannot give it that much.
class RowTitle : public QLabel
{
public:
    using QLabel::QLabel;
    QSize sizeHint() const override
    {
        // A label with word wrap hints at a narrower shape of several lines, so the width is
        // measured from the text on one line and only the height is taken from the hint. The 2
        // pixels are slack against wrapping at the exact width.
        const QSize hint = QLabel::sizeHint();
        return QSize(fontMetrics().horizontalAdvance(text()) + 2, hint.height());
    }
};

} // namespace

ComponentBreakdown::ComponentBreakdown(const UiEnvironment &env, Navigator &navigator, const CrossResult &cross,
                                       QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("componentBreakdown"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    const ScoreComponents &c = cross.scoreComponents;
    const std::optional<double> delta = cross.inbreedingDelta;
    // The readings are worked out again when the language changes, after the caller's cross may be
    // gone, so the lambdas capture these copies and not the cross.
    const ProbabilityMap mstn = cross.mstn;
    const ProbabilityMap temperament = cross.temperament;
    const std::optional<double> bsiMean = cross.expectedMean;

    // A text of the table with one value filled in, in the current language.
    const auto filled = [](const Text &text, const QString &value) {
        return live::TextSource([text, value](Language l) { return text.in(l, value); });
    };
    // The rows appear in this order. A missing delta or mean changes only the detail text, to a
    // dash or to a note that it is not available; the row itself stays, with its points.
    const std::vector<Row> rows = {
        {"diversity", texts::crosses::geneticDiversity, c.diversityRaw,
         delta ? filled(texts::crosses::deltaFDetail, signedDelta(*delta)) : live::TextSource(QStringLiteral("—")),
         "diversity"},
        {"mstn", texts::crosses::mstn, c.mstnRaw,
         live::TextSource([mstn](Language l) { return CrossScale::mstnReading(mstn, l); }), "MSTN"},
        {"drd3", texts::crosses::drd3Informational, c.drd3Raw,
         live::TextSource([temperament](Language l) { return CrossScale::temperamentReading(temperament, l); }),
         "temperament"},
        {"bsi", texts::crosses::bsiBodySize, c.bsiRaw,
         bsiMean ? filled(texts::crosses::expectedBsiDetail, fmt::fixed(*bsiMean, 1))
                 : live::TextSource(texts::crosses::bsiNotAvailable),
         "BSI"},
        {"tc", texts::crosses::tcSiblingHistory, c.tcRaw, filled(texts::crosses::outOfHundred, fmt::fixed(c.tcRaw, 0)),
         "tc_siblings"},
    };
    for (const Row &r : rows)
        layout->addWidget(row(r));
    // The penalty is held as a negative number and shown without its sign: -15 gives 15 points in
    // the detail text. Zero adds no row.
    if (c.diseasePenalty < 0) {
        const QString points = fmt::fixed(std::fabs(c.diseasePenalty), 0);
        layout->addWidget(row(
            {"penalty", texts::crosses::diseasePenalty, 0, filled(texts::crosses::penaltyPoints, points), "", true}));
    }
}

QWidget *ComponentBreakdown::row(const Row &r)
{
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("componentRow_") + QLatin1StringView(r.key));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    // A penalty row is always red, shows 0 points and an empty bar.
    const quint32 tone = r.penalty ? palette::bad : CrossScale::componentColor(r.points);

    QLabel *value = ui::coloredLabel(m_env, fmt::fixed(r.points, 0), typography::Role::subtitle, tone, box);
    value->setObjectName(QStringLiteral("componentValue"));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setRole(value, m_env, typography::Role::subtitle, QFont::Bold);
    // Each row has a grid of its own, so nothing else lines them up: the fixed width of the number
    // makes the titles and bars of all rows start at the same place. It has to grow with the text
    // scale, or larger digits would be cut off.
    live::onTextScale(value, m_env, [value, this] { value->setFixedWidth(m_env.scaled(34)); });
    // The number spans both grid rows, beside the title line and the bar under it.
    grid->addWidget(value, 0, 0, 2, 1, Qt::AlignRight | Qt::AlignTop);

    auto *line = new QHBoxLayout;
    line->setSpacing(2);
    auto *title = new RowTitle(box);
    title->setObjectName(QStringLiteral("componentTitle"));
    title->setWordWrap(true);
    r.title.applyTo(title, m_env);
    ui::setRole(title, m_env, typography::Role::bodySmall);
    line->addWidget(title, 0);
    // This tests the first character, so a row without help needs an empty string; a null pointer
    // would be read through.
    if (*r.helpId) {
        auto *help = new GlossaryButton(m_env, m_navigator, QLatin1StringView(r.helpId), palette::secondary, 14, box);
        live::onTextScale(help, m_env, [help, this] { help->setIconPixels(m_env.scaled(14)); });
        line->addWidget(help, 0, Qt::AlignVCenter);
    }
    // The stretch takes the spare width, which keeps the help icon next to the title and pushes
    // the detail to the right edge.
    line->addStretch(1);
    QLabel *detail = ui::coloredLabel(m_env, r.detail, typography::Role::caption, tone, box);
    detail->setObjectName(QStringLiteral("componentDetail"));
    detail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(detail, 0, Qt::AlignVCenter);
    grid->addLayout(line, 0, 1);

    auto *bar = new ProportionBar(box, 4);
    bar->setObjectName(QStringLiteral("componentBar"));
    bar->setColors(tone, palette::trackGround);
    bar->setFraction(r.penalty ? 0.0 : CrossScale::componentFill(r.points));
    grid->addWidget(bar, 1, 1);
    // The bar's column takes all the width the number leaves.
    grid->setColumnStretch(1, 1);
    return box;
}

} // namespace sorvane
