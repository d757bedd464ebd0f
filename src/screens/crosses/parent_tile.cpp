/*
 * Fills a tile for one parent of a cross, found by name: sign and name on top, then a row for each
 * score that exists, then a confidence chip. All of it happens in the constructor, where the
 * values are read from the repository once. The local helper line() builds each score row and
 * returns its caption label, which the caller may name.
 */
#include "screens/crosses/parent_tile.h"

#include "services/app_context.h"
#include "controls/badges.h"
#include "controls/elided_label.h"
#include "controls/info_buttons.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "l10n/texts/crosses_texts.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "l10n/texts/herd_texts.h"
#include "models/number_format.h"
#include "models/ps_tier.h"
#include "screens/crosses/fitted_label.h"
#include "theme/colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// Text in its colour, bold, on a tint of the colour.
QLabel *tintedBadge(const UiEnvironment &env, const live::TextSource &text, quint32 tone, QWidget *parent)
{
    QLabel *badge = ui::label(env, text, typography::Role::label, parent);
    ui::setRole(badge, env, typography::Role::label, QFont::Bold);
    // The text keeps the full colour, while fill and border use the same colour at 15% and 35%
    // opacity.
    badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid %3; border-radius: 5px; "
                                        "padding: 1px 6px;")
                             .arg(palette::css(tone), palette::css(tone, 0.15), palette::css(tone, 0.35)));
    return badge;
}

} // namespace

ParentTile::ParentTile(AppContext &context, const QString &name, bool mare, QWidget *parent)
    : QWidget(parent)
{
    const UiEnvironment env = context.env();
    setObjectName(mare ? QStringLiteral("mareTile") : QStringLiteral("stallionTile"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);

    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    QLabel *sign = ui::coloredLabel(env, mare ? QStringLiteral("♀") : QStringLiteral("♂"), typography::Role::title,
                                    mare ? palette::crossMareSign : palette::crossStallionSign, this);
    nameRow->addWidget(sign);
    // The name takes all the width the sign leaves, and is the part that gives way when the tile
    // is narrow.
    auto *nameLabel = new ElidedLabel(name, this);
    nameLabel->setObjectName(QStringLiteral("tileName"));
    ui::setRole(nameLabel, env, typography::Role::subtitle, QFont::Bold);
    ui::setTextColor(nameLabel, palette::onSurface);
    nameRow->addWidget(nameLabel, 1);
    layout->addLayout(nameRow);

    // Each step allows for the one before it finding nothing: an unknown name gives no record,
    // hence no career, hence three empty scores. A record without a career can still supply its
    // CS.
    const Horse *record = context.repository.genomicByName(name);
    const CareerStats *career = record ? context.repository.getCareer(record->id) : nullptr;
    const std::optional<int> cs = record ? record->cs : std::nullopt;
    const std::optional<int> ps = career ? career->ps : std::nullopt;
    const std::optional<double> tcs = career ? career->tcs : std::nullopt;

    // Capturing by reference is fine for this helper because it runs only inside the constructor.
    // The text scale callback within it runs later, so it copies the button pointer and env
    // instead.
    const auto line = [&](QWidget *lead, const live::TextSource &caption, const char *helpId) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        if (lead)
            row->addWidget(lead);
        auto *c = new FittedLabel(this);
        caption.applyTo(c, env);
        ui::setRole(c, env, typography::Role::caption);
        ui::setTextColor(c, palette::secondary);
        // The caption gets no stretch and the row ends in one, so the help button sits right
        // beside the text and not at the tile's edge.
        row->addWidget(c, 0);
        auto *help = new GlossaryButton(env, context.navigator, QLatin1StringView(helpId), palette::secondary, 14, this);
        live::onTextScale(help, env, [help, env] { help->setIconPixels(env.scaled(14)); });
        row->addWidget(help);
        row->addStretch(1);
        layout->addLayout(row);
        return c;
    };

    // No early return is needed: the three blocks below skip themselves, and the confidence chip
    // is still added. A score of 0 counts as data, since the test is for presence.
    if (!cs && !ps && !tcs) {
        QLabel *none =
            ui::coloredLabel(env, texts::herd::noDataAvailable, typography::Role::bodySmall, palette::secondary, this);
        none->setObjectName(QStringLiteral("tileNoData"));
        layout->addWidget(none);
    }
    if (ps) {
        const QString value = QString::number(*ps);
        // The tone depends on the score, whereas the TCS badge below has one fixed colour.
        QLabel *badge = tintedBadge(
            env, [value](Language l) { return texts::crosses::psValue.in(l, value); }, PsTier::color(*ps), this);
        badge->setObjectName(QStringLiteral("tilePs"));
        line(badge, texts::genomicCrosses::performanceOnField, "PS");
    }
    if (tcs) {
        const QString value = fmt::fixed(*tcs, 1);
        QLabel *badge = tintedBadge(
            env, [value](Language l) { return texts::genomicCrosses::tcsValue.in(l, value); }, palette::tcsTopText, this);
        badge->setObjectName(QStringLiteral("tileTcs"));
        line(badge, texts::genomicCrosses::tripleCrown, "TCS");
    }
    if (cs) {
        // This score has no badge; its number is worked into the caption, so the row starts with
        // the text and the caption carries the object name.
        const QString value = QString::number(*cs);
        QLabel *text = line(
            nullptr, [value](Language l) { return texts::genomicCrosses::averageCsAllCrosses.in(l, value); }, "CS_avg");
        text->setObjectName(QStringLiteral("tileCs"));
    }
    // The chip is added in every case, and record is null here when the name was not found.
    layout->addWidget(new ConfidenceChip(env, context.navigator, record, this));
}

} // namespace sorvane
