/*
 * Builds the result for one mare and one stallion: a tile for each parent, the expected F with its
 * risk band, and the expected offspring. The constructor assembles it once from top to bottom, and
 * the helpers each return a finished widget that belongs to the parent they were given. The cross
 * supplies the F, the risk level and the identifiers tried first for the careers. The names serve
 * as the fallback for careers and as the key for the genomic record and the offspring.
 */
#include "screens/pedigree/result_card.h"

#include "services/app_context.h"
#include "controls/badges.h"
#include "controls/chips.h"
#include "controls/expected_offspring_card.h"
#include "controls/f_scale_tooltip.h"
#include "controls/info_buttons.h"
#include "controls/live.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/parent_career.h"
#include "l10n/texts/crosses_texts.h"
#include "l10n/texts/herd_texts.h"
#include "l10n/texts/pedigree_texts.h"
#include "models/number_format.h"
#include "models/pedigree_f_scale.h"
#include "screens/profile/profile_parts.h"
#include "theme/colors.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// A figure of a tile with the glossary button of its entry after it.
QWidget *figureRow(AppContext &context, QLabel *figure, const QString &glossaryId, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Callers create the label as a child of the tile or card. It changes parent here, so it is
    // shown, moved and deleted with the row.
    figure->setParent(row);
    layout->addWidget(figure);
    layout->addWidget(new GlossaryButton(context.env(), context.navigator, glossaryId, palette::muted, 15, row));
    // Takes the spare width, so the button stays right beside its figure.
    layout->addStretch(1);
    return row;
}

// The career under the table's identifier. The table's identifiers come from
// the pedigree pipeline and need not be the keys of the careers file, so when
// nothing is found there the parent is looked up as the expected offspring
// card below looks it up (its genotyped record's id, else the name's slug):
// the tile never says "no data" about a career the same page shows.
const CareerStats *careerOf(const HorseRepository &repository, const QString &tableId, const QString &name)
{
    // The name is tried only after the identifier finds nothing. Both lookups can fail, so
    // parentTile tests the result for null.
    if (const CareerStats *career = repository.getCareer(tableId))
        return career;
    return parentCareer(repository, name);
}

// One parent: sign and name, career figures under the table's identifier,
// and how much of its genome is known.
QWidget *parentTile(AppContext &context, bool mare, const QString &name, const QString &careerId, QWidget *parent)
{
    const UiEnvironment env = context.env();
    auto *tile = new QWidget(parent);
    tile->setObjectName(mare ? QStringLiteral("mareTile") : QStringLiteral("stallionTile"));
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    nameRow->addWidget(ui::coloredLabel(env, mare ? texts::pedigree::mareSign : texts::pedigree::stallionSign,
                                        typography::Role::title, mare ? palette::crossMareSign : palette::crossStallionSign,
                                        tile));
    QLabel *nameLabel = ui::label(env, name, typography::Role::subtitle, tile);
    nameLabel->setObjectName(QStringLiteral("parentName"));
    nameLabel->setWordWrap(true);
    nameRow->addWidget(nameLabel, 1);
    column->addLayout(nameRow);

    const CareerStats *career = careerOf(context.repository, careerId, name);
    // The tests ask whether a figure is present, not how large it is, so a value of 0 is still
    // shown. A career with TCS but no PS gets just the TCS row; the no-data line appears only when
    // both are absent or there is no career.
    if (!career || (!career->ps && !career->tcs)) {
        QLabel *none = ui::mutedLabel(env, texts::herd::noDataAvailable, typography::Role::bodySmall, tile);
        none->setObjectName(QStringLiteral("noCareer"));
        column->addWidget(none);
    } else {
        if (career->ps) {
            QLabel *ps =
                ui::label(env, texts::crosses::psValue.in(Language::en, *career->ps), typography::Role::body, tile);
            ps->setObjectName(QStringLiteral("parentPs"));
            column->addWidget(figureRow(context, ps, QStringLiteral("PS"), tile));
        }
        if (career->tcs) {
            QLabel *tcs = ui::coloredLabel(env, texts::pedigree::tcsValue.in(Language::en, fmt::fixed(*career->tcs, 1)),
                                           typography::Role::body, palette::tcsTopText, tile);
            tcs->setObjectName(QStringLiteral("parentTcs"));
            column->addWidget(figureRow(context, tcs, QStringLiteral("TCS"), tile));
        }
    }
    // Independent of the two figures above, so it can follow the no-data line too. The null test
    // is repeated because that branch also covers a missing career.
    if (career && career->maxRiderHcp) {
        const QString value = fmt::fixed(*career->maxRiderHcp, 0);
        QLabel *hcp = ui::mutedLabel(
            env, [value](Language l) { return texts::pedigree::maxRiderHcp.in(l, value); }, typography::Role::bodySmall,
            tile);
        hcp->setObjectName(QStringLiteral("parentHcp"));
        column->addWidget(figureRow(context, hcp, QStringLiteral("HCP_max"), tile));
    }
    // Looked up by name rather than by careerId, and added whether or not a career was found.
    column->addWidget(new ConfidenceChip(env, context.navigator, context.repository.genomicByName(name), tile));
    // Pushes the content up, so the two tiles start level even when one has fewer rows.
    column->addStretch(1);
    return tile;
}

// The expected F large in its band colour, its caption and the band's chip.
QWidget *inbreedingCard(AppContext &context, const PedigreeCross &cross, QWidget *parent)
{
    const UiEnvironment env = context.env();
    // The level comes from the cross and is not worked out here from expectedF. The number and the
    // chip both take their colour from this one band, so they cannot disagree.
    const Band &band = PedigreeFScale::riskBand(cross.riskLevel());
    QFrame *card = ui::card(parent);
    card->setObjectName(QStringLiteral("expectedFCard"));
    live::setToolTip(card, env, [](Language l) { return fScaleTooltip(FScale::pedigreeCross, l); });
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(18, 14, 18, 14);
    row->setSpacing(16);
    QLabel *value =
        ui::coloredLabel(env, fmt::percent(cross.expectedF, 1), typography::Role::display, band.color, card);
    value->setObjectName(QStringLiteral("expectedF"));
    row->addWidget(value);
    // This local does not get in the way of the texts namespace: a name before :: is looked up
    // among namespaces and types only, so texts::pedigree in the next lines still resolves.
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    QLabel *caption = ui::mutedLabel(env, texts::pedigree::expectedFoalF, typography::Role::bodySmall, card);
    texts->addWidget(figureRow(context, caption, QStringLiteral("kinship"), card));
    auto *chip = new Chip(env, band.label, band.color, card);
    chip->setObjectName(QStringLiteral("riskChip"));
    chip->setSolidColors(band.color, palette::withAlpha(band.color, 0.15));
    chip->setTextRole(typography::Role::label, QFont::Bold);
    // The alignment keeps the chip at its own width; without it the layout would stretch it across
    // the column.
    texts->addWidget(chip, 0, Qt::AlignLeft);
    row->addLayout(texts, 1);
    return card;
}

} // namespace

// The mare comes before the stallion here and in expectedOffspringFor. Both names are plain
// QStrings, so swapped arguments would compile and put each name under the other's sign and
// identifier.
ResultCard::ResultCard(AppContext &context, const QString &mareName, const QString &stallionName,
                       const PedigreeCross &cross, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("resultCard"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    QFrame *parents = ui::card(this);
    parents->setObjectName(QStringLiteral("parentsCard"));
    auto *tiles = new QHBoxLayout(parents);
    tiles->setContentsMargins(metrics::headCardPadding);
    tiles->setSpacing(14);
    // Both tiles have stretch 1 and the rule has none, so they share the width evenly. With 429
    // pixels inside the margins, the rule and the two gaps take 1 + 14 + 14 = 29 and each tile
    // gets 200, unless its minimum width asks for more.
    tiles->addWidget(parentTile(context, true, mareName, cross.mareId, parents), 1);
    auto *rule = new QFrame(parents);
    rule->setProperty("divider", true);
    rule->setFixedWidth(1);
    tiles->addWidget(rule);
    tiles->addWidget(parentTile(context, false, stallionName, cross.stallionId, parents), 1);
    column->addWidget(parents);

    column->addWidget(
        profileSectionLabel(context, texts::pedigree::pedigreeInbreeding, {QStringLiteral("inb_p")}, this));
    column->addWidget(inbreedingCard(context, cross, this));
    column->addWidget(
        profileSectionLabel(context, texts::crosses::expectedOffspringSection, {QStringLiteral("PS")}, this));
    // Takes the names alone, not the cross, so this section does not depend on the table's
    // identifiers.
    column->addWidget(new ExpectedOffspringCard(
        context.env(), expectedOffspringFor(context.repository, mareName, stallionName), this));
}

} // namespace sorvane
