/*
 * Turns optional career and horse data into small coloured chips. The two widgets choose their
 * chips once, in the constructor, so new data needs a new widget. GenotypedBadge works in two
 * steps instead: forName() looks the animal up and yields plain text and colours, which widget()
 * turns into a chip or a list paints itself.
 */
#include "controls/badges.h"

#include "controls/chips.h"
#include "controls/flow_layout.h"
#include "controls/info_buttons.h"
#include "data/horse_repository.h"
#include "l10n/texts/controls_texts.h"
#include "theme/colors.h"

#include <QHBoxLayout>

namespace sorvane {

TcsBadges::Content TcsBadges::fromCareer(const CareerStats &career)
{
    // Filled by position, so the order must match the fields of Content.
    return Content{career.tcs, career.tcsMatches, career.tcsFewMatches, career.tcsTop10};
}

TcsBadges::TcsBadges(const UiEnvironment &env, const Content &content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tcsBadges"));
    auto *flow = new FlowLayout(this, 5);
    // Without a score the other fields are ignored, and the explicit hide() keeps the widget
    // hidden when its parent is shown.
    if (!content.tcs) {
        hide();
        return;
    }
    if (content.tcsTop10) {
        auto *top = new Chip(env, texts::controls::breedTop10, palette::tcsTopText, this);
        top->setObjectName(QStringLiteral("tcsTop10"));
        top->setSolidColors(palette::tcsTopText, palette::tcsTopFill);
        top->setIcon(Icon::trophy);
        top->setTextRole(typography::Role::badge);
        live::setToolTip(top, env, texts::controls::breedTop10Tooltip);
        flow->addWidget(top);
    }
    if (content.tcsMatches) {
        // Copied so that the lambdas, which format it for whichever language they are given, don't
        // refer to the caller's content.
        const int n = *content.tcsMatches;
        auto *matches = new Chip(
            env, [n](Language language) { return texts::controls::tcMatches.in(language, n); }, palette::muted, this);
        matches->setObjectName(QStringLiteral("tcsMatches"));
        matches->setTextRole(typography::Role::badge);
        if (content.tcsFewMatches) {
            matches->setSolidColors(palette::tcsFewText, palette::tcsFewFill);
            matches->setIcon(Icon::warning);
            live::setToolTip(matches, env,
                             [n](Language language) { return texts::controls::tcFewMatchesTooltip.in(language, n); });
        } else {
            matches->setSolidColors(palette::muted, palette::surfaceHigh);
        }
        flow->addWidget(matches);
    }
}

ConfidenceChip::ConfidenceChip(const UiEnvironment &env, Navigator &navigator, const Horse *horse, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("confidenceChip"));
    // The fallback, kept for a null horse and for one that meets neither condition below.
    quint32 tone = palette::muted;
    Text text = texts::controls::pedigreeOnly;
    // A PCR-only horse is excluded here even when it has mstn, so that it reaches the caution
    // branch instead of being shown as genotyped.
    if (horse && horse->mstn && !horse->isPcrMstnOnly()) {
        text = texts::controls::genotyped;
        tone = palette::good;
    } else if (horse && horse->isPcrMstnOnly()) {
        text = texts::controls::pcrOnly;
        tone = palette::caution;
    }
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_chip = new Chip(env, text, tone, this);
    row->addWidget(m_chip);
    row->addWidget(new GlossaryButton(env, navigator, QStringLiteral("confidence"), palette::muted, 16, this));
    row->addStretch(1);
}

QString ConfidenceChip::text() const
{
    return m_chip->text();
}

std::optional<GenotypedBadge> GenotypedBadge::forName(const HorseRepository &repository, const QString &name,
                                                      quint32 background, quint32 textColor)
{
    const Horse *horse = repository.genomicByName(name);
    if (!horse || !horse->mstn)
        return std::nullopt;
    // Background comes before text colour in this struct, the reverse of the order
    // setSolidColors() takes in widget().
    return GenotypedBadge{background, textColor, horse->isPcrMstnOnly() ? QStringLiteral("PCR") : QStringLiteral("G")};
}

QWidget *GenotypedBadge::widget(const UiEnvironment &env, QWidget *parent) const
{
    // The parent owns the chip; with a null parent that falls to the caller.
    auto *chip = new Chip(env, text, textColor, parent);
    chip->setObjectName(QStringLiteral("genotypedBadge"));
    chip->setSolidColors(textColor, background);
    chip->setTextRole(typography::Role::tiny);
    return chip;
}

} // namespace sorvane
