/*
 * Builds the card that estimates a foal's PS from its parents. The constructor asks the offspring
 * data for the expected value first: without one the card holds only a note, and otherwise it
 * stacks the estimate, the two parent boxes, a note when the estimate is partial, and the career
 * indices when there are any. Each part is built by its own method, which returns a widget the
 * constructor puts in the layout, so the order of the calls is the order on screen. Colours come
 * from the scales, given the unrounded values.
 */
#include "controls/expected_offspring_card.h"

#include "controls/elided_label.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/crosses_texts.h"
#include "l10n/texts/herd_texts.h"
#include "models/career_scale.h"
#include "models/cross_scale.h"
#include "models/number_format.h"
#include "models/ps_tier.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// A value over its reading, centred, for one career index.
QWidget *indexColumn(const UiEnvironment &env, const char *name, const live::TextSource &value, quint32 tone,
                     const live::TextSource &reading, QWidget *parent)
{
    auto *column = new QWidget(parent);
    // The name tells the columns apart, since the labels inside carry the same object names in
    // each of them.
    column->setObjectName(QLatin1StringView(name));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QLabel *v = ui::coloredLabel(env, value, typography::Role::subtitle, tone, column);
    v->setObjectName(QStringLiteral("indexValue"));
    ui::setRole(v, env, typography::Role::subtitle, QFont::Bold);
    v->setAlignment(Qt::AlignHCenter);
    layout->addWidget(v);
    QLabel *r = ui::coloredLabel(env, reading, typography::Role::caption, palette::secondary, column);
    r->setObjectName(QStringLiteral("indexReading"));
    r->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Wrapping lets a long reading grow downwards instead of widening its column at the cost of
    // its neighbours.
    r->setWordWrap(true);
    layout->addWidget(r);
    return column;
}

} // namespace

ExpectedOffspringCard::ExpectedOffspringCard(const UiEnvironment &env, const ExpectedOffspring &offspring,
                                             QWidget *parent)
    : QFrame(parent)
    , m_env(env)
    , m_offspring(offspring)
{
    setObjectName(QStringLiteral("expectedOffspringCard"));
    setProperty("card", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::headCardPadding);
    layout->setSpacing(12);

    const std::optional<double> expected = m_offspring.expectedPs();
    if (!expected) {
        layout->addWidget(noPs());
        // Nothing below applies without an expected value: the parent boxes and the indices are
        // left out too.
        return;
    }
    layout->addWidget(estimate(*expected));
    auto *boxes = new QHBoxLayout;
    boxes->setSpacing(10);
    // Equal stretch factors share the width evenly between the parents, as far as their minimum
    // widths allow, however long one name is.
    boxes->addWidget(parentBox(m_offspring.mare, true), 1);
    boxes->addWidget(parentBox(m_offspring.stallion, false), 1);
    layout->addLayout(boxes);
    if (m_offspring.isPartial())
        layout->addWidget(partialNote());
    if (m_offspring.hasIndices()) {
        // The divider is added together with the indices, so the card never ends in a line with
        // nothing under it.
        layout->addWidget(ui::divider(this));
        layout->addWidget(indices());
    }
}

QWidget *ExpectedOffspringCard::noPs()
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("offspringNoPs"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Aligned to the top, the icon stays beside the first line when the text wraps.
    layout->addWidget(ui::iconLabel(m_env, Icon::info, palette::secondary, 16, row), 0, Qt::AlignTop);
    QLabel *text = ui::coloredLabel(m_env, texts::crosses::noPsForEitherParent, typography::Role::bodySmall,
                                    palette::secondary, row);
    text->setObjectName(QStringLiteral("offspringNoPsText"));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    return row;
}

QWidget *ExpectedOffspringCard::estimate(double expectedPs)
{
    // The tier comes from the unrounded mean: 14.5 is Mid although it shows as 15.
    const quint32 tone = PsTier::color(expectedPs);
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    QLabel *value = ui::coloredLabel(m_env, fmt::fixed(expectedPs, 0), typography::Role::display, tone, row);
    value->setObjectName(QStringLiteral("expectedPs"));
    layout->addWidget(value, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    // The label gets the same unrounded value as the colour, so the tier's name and its tone are
    // both chosen from one number, whatever the rounded figure beside them suggests.
    QLabel *tier = ui::label(
        m_env, [expectedPs](Language l) { return PsTier::label(expectedPs, l); }, typography::Role::label, row);
    tier->setObjectName(QStringLiteral("expectedPsTier"));
    // One tone serves three times: in full for the text, at 0.15 for the ground and at 0.35 for
    // the border.
    tier->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid %3; border-radius: 6px; "
                                       "padding: 2px 8px;")
                            .arg(palette::css(tone), palette::css(tone, 0.15), palette::css(tone, 0.35)));
    // The left alignment keeps the tier's box as wide as its text; without it the layout would
    // stretch the box across the column.
    texts->addWidget(tier, 0, Qt::AlignLeft);
    QLabel *caption = ui::mutedLabel(m_env, texts::crosses::expectedPsParentalMean, typography::Role::caption, row);
    caption->setObjectName(QStringLiteral("expectedPsCaption"));
    caption->setWordWrap(true);
    texts->addWidget(caption);
    // The texts take the rest of the row, which gives the caption a width to wrap in.
    layout->addLayout(texts, 1);
    return row;
}

QWidget *ExpectedOffspringCard::parentBox(const OffspringParent &parent, bool mare)
{
    // A parent without a PS still gets its box, in the neutral colour and with a dash for the
    // value.
    const quint32 tone = parent.ps ? PsTier::color(*parent.ps) : palette::secondary;
    auto *box = new QFrame(this);
    box->setObjectName(mare ? QStringLiteral("offspringMare") : QStringLiteral("offspringStallion"));
    // The rule is tied to the object name, so the name must be set before this line. A rule for
    // every QFrame would also put the border around the labels inside, as QLabel is a QFrame.
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                           .arg(box->objectName(), palette::css(tone, 0.08), palette::css(tone, 0.45)));
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);
    QLabel *sign = ui::coloredLabel(m_env, mare ? QStringLiteral("♀") : QStringLiteral("♂"), typography::Role::subtitle,
                                    mare ? palette::crossMareSign : palette::crossStallionSign, box);
    ui::setRole(sign, m_env, typography::Role::subtitle, QFont::Bold);
    layout->addWidget(sign);
    // The name is the part that gives way: it takes the spare width and ends in an ellipsis when
    // the box is narrow, while the sign and the value keep their room.
    auto *name = new ElidedLabel(parent.name, box);
    name->setObjectName(QStringLiteral("parentName"));
    ui::setRole(name, m_env, typography::Role::bodySmall, QFont::DemiBold);
    ui::setTextColor(name, palette::onSurface);
    layout->addWidget(name, 1);
    // The number is formatted once and captured as text; a change of language only changes the
    // words around it.
    const QString psText = parent.ps ? fmt::fixed(*parent.ps, 0) : QStringLiteral("—");
    QLabel *ps = ui::coloredLabel(
        m_env, [psText](Language l) { return texts::crosses::psValue.in(l, psText); }, typography::Role::label, tone,
        box);
    ps->setObjectName(QStringLiteral("parentPs"));
    ui::setRole(ps, m_env, typography::Role::label, QFont::Bold);
    layout->addWidget(ps);
    return box;
}

QWidget *ExpectedOffspringCard::partialNote()
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("partialEstimate"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(ui::iconLabel(m_env, Icon::info, palette::caution, 14, row), 0, Qt::AlignVCenter);
    QLabel *text =
        ui::coloredLabel(m_env, texts::crosses::partialEstimate, typography::Role::caption, palette::caution, row);
    text->setWordWrap(true);
    // The stretch gives the note the width beside the icon, and it wraps once that runs out.
    layout->addWidget(text, 1);
    return row;
}

QWidget *ExpectedOffspringCard::indices()
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("careerIndices"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The age is formatted straight away, to one decimal, so the text holds a string of its own
    // and does not depend on the optional it came from.
    const auto years = [](double age) {
        return live::TextSource(
            [value = fmt::fixed(age, 1)](Language l) { return texts::crosses::ageInYears.in(l, value); });
    };
    // An index with no mean is left out rather than shown empty, and the others share the row
    // evenly: with two of the three present, each is given half.
    if (const auto debut = m_offspring.meanAgeAtDebut()) {
        const Band band = CareerScale::debut(*debut);
        layout->addWidget(indexColumn(m_env, "debutIndex", years(*debut), band.color, band.label, row), 1);
    }
    if (const auto retirement = m_offspring.meanAgeAtRetirement()) {
        // The band is chosen from the unrounded mean, so two ages that read the same to one
        // decimal can still fall in different bands.
        const Band band = CrossScale::retirement(*retirement);
        layout->addWidget(indexColumn(m_env, "retirementIndex", years(*retirement), band.color, band.label, row), 1);
    }
    if (const auto consistency = m_offspring.meanConsistency()) {
        // Only the colour is taken from the band here. The line under the value is the name of the
        // index, where the other two columns show the band's label.
        layout->addWidget(indexColumn(m_env, "consistencyIndex", fmt::percent(*consistency, 0),
                                      CareerScale::consistency(*consistency).color, texts::herd::consistency, row),
                          1);
    }
    return row;
}

} // namespace sorvane
