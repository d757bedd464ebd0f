/*
 * Builds the whole card once, in the constructor, from whichever of the two optional values the
 * cross carries. Each value present goes through chip(), which stacks number, title with help
 * button, and band on a tinted panel; a genomic change also gets a sentence from deltaLine(). The
 * card keeps copies of the numbers and not the cross, so showing another cross takes a new card.
 */
#include "screens/crosses/inbreeding_card.h"

#include "controls/f_scale_tooltip.h"
#include "controls/info_buttons.h"
#include "controls/live.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "models/cross_result.h"
#include "models/cross_scale.h"
#include "models/inbreeding_scale.h"
#include "models/number_format.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace crossTexts = texts::genomicCrosses;

InbreedingCard::InbreedingCard(const UiEnvironment &env, Navigator &navigator, const CrossResult &cross,
                               QWidget *parent)
    : QFrame(parent)
    , m_env(env)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("inbreedingCard"));
    setProperty("card", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::cardPadding);
    layout->setSpacing(12);
    const std::optional<double> delta = cross.inbreedingDelta;
    const std::optional<double> pedigreeF = cross.expectedPedigreeF;
    // The test asks whether the values exist, not whether they are zero: a change of 0 still gets
    // its chip. With neither, the note is the card's single row.
    if (!delta && !pedigreeF) {
        QLabel *none =
            ui::coloredLabel(env, crossTexts::noRelationshipData, typography::Role::bodySmall, palette::secondary, this);
        none->setObjectName(QStringLiteral("noRelationshipData"));
        none->setWordWrap(true);
        layout->addWidget(none);
        return;
    }
    auto *chips = new QHBoxLayout;
    chips->setSpacing(10);
    if (delta) {
        const double d = *delta;
        // The plus sign is added by hand from zero upwards, while a minus comes with the number:
        // 1.5 reads "+1.5%". The change is printed unscaled, so it must arrive in percent already.
        chips->addWidget(chip(
                             "deltaFChip", (d >= 0 ? QStringLiteral("+") : QString()) + fmt::fixed(d, 1) + u'%',
                             crossTexts::deltaFGenomic, QStringLiteral("dF"),
                             [d](Language l) { return InbreedingScale::deltaLabel(l, d); },
                             InbreedingScale::deltaColor(d)),
                         1);
    }
    if (pedigreeF) {
        // Unlike the change above, this value arrives as a fraction: 0.125 becomes 12.5, and both
        // the text and the band use that. Passing the fraction on would pick the band of a value a
        // hundred times smaller.
        const double percent = *pedigreeF * 100;
        const Band band = CrossScale::pedigreeF(percent);
        QWidget *fChip = chip("pedigreeFChip", fmt::fixed(percent, 1) + u'%', crossTexts::fPedigree,
                              QStringLiteral("kinship"), band.label, band.color);
        live::setToolTip(fChip, m_env, [](Language l) { return fScaleTooltip(FScale::simulator, l); });
        chips->addWidget(fChip, 1);
    }
    layout->addLayout(chips);
    if (delta) {
        layout->addWidget(ui::divider(this));
        layout->addWidget(deltaLine(*delta));
    }
}

QWidget *InbreedingCard::chip(const char *name, const QString &value, const live::TextSource &title,
                              const QString &helpId, const live::TextSource &band, quint32 tone)
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QLatin1StringView(name));
    // QLabel is itself a QFrame, so a bare QFrame rule would also box every label inside. The id
    // selector confines it to the panel, and needs the object name set beforehand.
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                             .arg(panel->objectName(), palette::css(tone, 0.08), palette::css(tone, 0.25)));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(metrics::barPadding);
    layout->setSpacing(3);
    QLabel *v = ui::coloredLabel(m_env, value, typography::Role::headline, tone, panel);
    v->setObjectName(QStringLiteral("chipValue"));
    layout->addWidget(v);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    QLabel *t = ui::coloredLabel(m_env, title, typography::Role::caption, palette::secondary, panel);
    t->setObjectName(QStringLiteral("chipTitle"));
    titleRow->addWidget(t);
    auto *help = new GlossaryButton(m_env, m_navigator, helpId, palette::secondary, 13, panel);
    live::onTextScale(help, m_env, [help, this] { help->setIconPixels(m_env.scaled(13)); });
    titleRow->addWidget(help);
    titleRow->addStretch(1);
    layout->addLayout(titleRow);
    QLabel *b = ui::coloredLabel(m_env, band, typography::Role::label, tone, panel);
    b->setObjectName(QStringLiteral("chipBand"));
    layout->addWidget(b);
    return panel;
}

QWidget *InbreedingCard::deltaLine(double delta)
{
    // Only a change above zero counts as rising; exactly 0 takes the good tone, the falling arrow
    // and the diversity wording.
    const bool rises = delta > 0;
    const quint32 tone = rises ? palette::caution : palette::good;
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *icon = new QLabel(row);
    // A pixmap has a fixed pixel size, so it is drawn anew for the text scale instead of being
    // stretched.
    live::onTextScale(icon, m_env, [icon, rises, tone, this] {
        const int size = m_env.scaled(18);
        icon->setPixmap(makeIcon(rises ? Icon::trendUp : Icon::trendDown, palette::qt(tone), size).pixmap(size, size));
    });
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    const QString value = fmt::fixed(delta, 1);
    // The callback outlives this method, so it holds the formatted value and the direction by
    // copy.
    QLabel *text = ui::coloredLabel(
        m_env,
        [value, rises](Language l) {
            return (rises ? crossTexts::deltaIncreases : crossTexts::deltaImproves).in(l, value);
        },
        typography::Role::bodySmall, tone, row);
    text->setObjectName(QStringLiteral("deltaLine"));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    return row;
}

} // namespace sorvane
