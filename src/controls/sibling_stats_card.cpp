/*
 * Builds a summary of the offspring handed to the constructor: a title above a framed body that
 * holds either an empty-state line or a header, four figures and a list of foals that starts
 * hidden. A tap on the header leads to setExpanded(), which shows or hides the list and redraws
 * the arrow. Those two widgets, m_foals and m_arrow, stay null on an empty card, so code that
 * touches them has to allow for that. The offspring data is read during construction only;
 * afterwards texts and sizes change through live callbacks.
 */
#include "controls/sibling_stats_card.h"

#include "controls/elided_label.h"
#include "controls/flow_layout.h"
#include "controls/info_buttons.h"
#include "controls/tap_area.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/controls_texts.h"
#include "models/breed.h"
#include "models/number_format.h"
#include "models/palette.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorvane {

namespace {

const QString kDash = QStringLiteral("—");

// Text in its colour, bold, on a panel of the colour at 12 % with a border at 30 %.
QLabel *inbreedingBadge(const UiEnvironment &env, const live::TextSource &text, quint32 argb, QWidget *parent)
{
    QLabel *l = ui::label(env, text, typography::Role::tiny, parent);
    l->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid %3; border-radius: 4px; "
                                    "padding: 1px 5px;")
                         .arg(palette::css(argb), palette::css(argb, 0.12), palette::css(argb, 0.30)));
    return l;
}

QString percentText(double fraction)
{
    return fmt::percent(fraction, 1);
}

} // namespace

// The card keeps its own offspring record by moving the argument in, but holds the navigator by
// reference, so the navigator has to outlive the card.
SiblingStatsCard::SiblingStatsCard(const UiEnvironment &env, Navigator &navigator, PairOffspring offspring,
                                   QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_navigator(navigator)
    , m_offspring(std::move(offspring))
{
    setObjectName(QStringLiteral("siblingStatsCard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(metrics::gap);
    layout->addWidget(sectionLabel());

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("siblingStatsBody"));
    // The selector names this one frame. QLabel derives from QFrame, so a rule for all frames
    // would give the labels and dividers inside a border too. The first arg() call fills %1 and %2
    // together, and the second then fills the lowest marker left, %3.
    card->setStyleSheet(QStringLiteral("QFrame#siblingStatsBody { background: %1; border: 1px solid %2; "
                                       "border-radius: %3px; }")
                            .arg(palette::css(palette::surface), palette::css(palette::outline))
                            .arg(metrics::cardRadius));
    auto *body = new QVBoxLayout(card);
    body->setContentsMargins(metrics::cardPadding);
    body->setSpacing(10);
    layout->addWidget(card);

    // An empty card ends here, before header() and the list are made. It has nothing to expand,
    // and setExpanded() recognises it by the null m_foals.
    if (m_offspring.foals.empty()) {
        body->addWidget(emptyState(card));
        return;
    }
    body->addWidget(header(card));
    body->addWidget(ui::divider(card));
    body->addWidget(statistics(card));

    m_foals = new QWidget(card);
    m_foals->setObjectName(QStringLiteral("siblingStatsFoals"));
    auto *foals = new QVBoxLayout(m_foals);
    foals->setContentsMargins(0, 0, 0, 0);
    foals->setSpacing(10);
    foals->addWidget(ui::divider(m_foals));
    // foals and inbreeding run in parallel: entry i of one belongs to entry i of the other. The
    // second must be at least as long as the first, and each foal entry must point to a record.
    for (std::size_t i = 0; i < m_offspring.foals.size(); ++i)
        foals->addWidget(foalRow(*m_offspring.foals[i], m_offspring.inbreeding.at(i), m_foals));
    // Matches the initial m_expanded of false. setExpanded(false) would not do it, as it returns
    // when the state is unchanged.
    m_foals->hide();
    body->addWidget(m_foals);
}

// Does nothing when the state is unchanged or the card is empty, so isExpanded() stays false on an
// empty card. A non-null m_foals also means m_arrow is set, because the constructor runs header()
// before it makes the list.
void SiblingStatsCard::setExpanded(bool expanded)
{
    if (expanded == m_expanded || !m_foals)
        return;
    m_expanded = expanded;
    m_foals->setVisible(expanded);
    m_arrow->setObjectName(m_expanded ? QStringLiteral("arrowUp") : QStringLiteral("arrowDown"));
    const int size = m_env.scaled(22);
    m_arrow->setPixmap(makeIcon(m_expanded ? Icon::chevronUp : Icon::chevronDown, palette::qt(palette::secondary), size)
                           .pixmap(size, size));
}

QWidget *SiblingStatsCard::sectionLabel()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *bar = new QFrame(row);
    bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(palette::css(palette::good)));
    // An empty frame has no content to size it, so its size is fixed: 3 pixels wide at any scale,
    // with a height that grows with the title's text.
    live::onTextScale(bar, m_env, [bar, this] { bar->setFixedSize(3, m_env.scaled(14)); });
    layout->addWidget(bar);
    QLabel *text = ui::coloredLabel(m_env, texts::controls::producedSoFar, typography::Role::label, palette::good, row);
    text->setObjectName(QStringLiteral("siblingStatsTitle"));
    layout->addWidget(text);
    layout->addStretch(1);
    return row;
}

QWidget *SiblingStatsCard::emptyState(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Aligned to the top, the icon stays beside the first line when the text wraps.
    layout->addWidget(ui::iconLabel(m_env, Icon::info, palette::secondary, 16, row), 0, Qt::AlignTop);
    QLabel *text =
        ui::coloredLabel(m_env, texts::controls::noOffspringYet, typography::Role::bodySmall, palette::secondary, row);
    text->setObjectName(QStringLiteral("siblingStatsEmpty"));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    return row;
}

QWidget *SiblingStatsCard::header(QWidget *parent)
{
    auto *tap = new TapArea(parent);
    tap->setObjectName(QStringLiteral("siblingStatsHeader"));
    auto *layout = new QHBoxLayout(tap);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Copied into the callback below, which can then write the title with the same count in
    // another language.
    const int count = m_offspring.count();
    QLabel *title = ui::coloredLabel(
        m_env, [count](Language language) { return texts::controls::registeredOffspring.in(language, count); },
        typography::Role::subtitle, palette::white, tap);
    title->setObjectName(QStringLiteral("siblingStatsCount"));
    title->setWordWrap(true);
    texts->addWidget(title);
    auto *sexes = new QHBoxLayout;
    sexes->setSpacing(14);
    QLabel *males = ui::coloredLabel(m_env, QStringLiteral("♂ ") + QString::number(m_offspring.males),
                                     typography::Role::label, palette::skyBlue, tap);
    males->setObjectName(QStringLiteral("siblingStatsMales"));
    QLabel *females = ui::coloredLabel(m_env, QStringLiteral("♀ ") + QString::number(m_offspring.females),
                                       typography::Role::label, palette::femaleSign, tap);
    females->setObjectName(QStringLiteral("siblingStatsFemales"));
    sexes->addWidget(males);
    sexes->addWidget(females);
    sexes->addStretch(1);
    texts->addLayout(sexes);
    layout->addLayout(texts, 1);

    m_arrow = ui::iconLabel(m_env, Icon::chevronDown, palette::secondary, 22, tap);
    m_arrow->setObjectName(QStringLiteral("arrowDown"));
    // ui::iconLabel() has its own scale callback that draws the icon it was given, here the down
    // chevron. This one is registered after it and picks the chevron from m_expanded, so a list
    // that is open keeps its up arrow when the text size changes.
    live::onTextScale(m_arrow, m_env, [this] {
        const int size = m_env.scaled(22);
        m_arrow->setPixmap(makeIcon(m_expanded ? Icon::chevronUp : Icon::chevronDown, palette::qt(palette::secondary), size)
                               .pixmap(size, size));
        m_arrow->setFixedSize(size, size);
    });
    layout->addWidget(m_arrow, 0, Qt::AlignVCenter);

    connect(tap, &TapArea::clicked, this, [this] { setExpanded(!m_expanded); });
    return tap;
}

QWidget *SiblingStatsCard::statistics(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("siblingStatsFigures"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Adds one figure as a value over its caption. Equal stretch shares the width among the
    // columns, and the caption takes the spare height with its text at the top, so a caption of
    // one line starts level with a neighbour's that wraps to two.
    const auto add = [&](const char *name, const QString &value, quint32 argb, const Text &caption) {
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        QLabel *v = ui::coloredLabel(m_env, value, typography::Role::title, argb, row);
        v->setObjectName(QLatin1StringView(name));
        v->setAlignment(Qt::AlignHCenter);
        column->addWidget(v);
        QLabel *c = ui::coloredLabel(m_env, caption, typography::Role::caption, palette::secondary, row);
        c->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        c->setWordWrap(true);
        column->addWidget(c, 1);
        layout->addLayout(column, 1);
    };

    const PairOffspring &o = m_offspring;
    // A missing percentage is shown as 0%, unlike the means below, which show a dash.
    const double tcPercent = o.tcPercent().value_or(0);
    // The colour follows the count and not the printed number: with a tcCount of 1 and a share of
    // 0.3, the figure reads 0% but is still blue.
    add("statTc", fmt::fixed(tcPercent, 0) + u'%', o.tcCount >= 1 ? palette::tcBlue : palette::secondary,
        texts::controls::tcOffspring);
    // The means are tested for presence, so a real mean of 0 is printed as a number and not as a
    // dash.
    add("statPs", o.meanPs ? fmt::fixed(*o.meanPs, 0) : kDash, palette::white, texts::controls::averagePs);
    add("statDebut", o.meanAgeAtDebut ? fmt::fixed(*o.meanAgeAtDebut, 1) + u'y' : kDash, palette::white,
        texts::controls::averageAgeAtDebut);
    add("statSeasons", o.meanSeasons ? fmt::fixed(*o.meanSeasons, 1) : kDash, palette::white,
        texts::controls::averageSeasons);
    return row;
}

// Lays out one foal from left to right: sex sign, then name and facts, which take the spare width,
// then the badges and their help button if there is a figure to explain.
QWidget *SiblingStatsCard::foalRow(const BreedHorse &foal, const FoalInbreeding &inbreeding, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("foalRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(10);

    // Anything but a male sex code is drawn as a mare, as the breed lists do.
    QLabel *sign = ui::coloredLabel(m_env, foal.isMale() ? QStringLiteral("♂") : QStringLiteral("♀"),
                                    typography::Role::title, foal.isMale() ? palette::skyBlue : palette::femaleSign, row);
    sign->setObjectName(QStringLiteral("foalSex"));
    // Both signs take the same width, so the names line up.
    live::onTextScale(sign, m_env, [sign, this] { sign->setFixedWidth(m_env.scaled(20)); });
    sign->setAlignment(Qt::AlignCenter);
    layout->addWidget(sign, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(5);
    auto *name = new ElidedLabel(foal.name, row);
    name->setObjectName(QStringLiteral("foalName"));
    ui::setRole(name, m_env, typography::Role::subtitle, QFont::Bold);
    ui::setTextColor(name, palette::white);
    nameLine->addWidget(name, 1);
    if (foal.career.tcEver) {
        QLabel *trophy = ui::iconLabel(m_env, Icon::trophy, palette::tcBlue, 15, row);
        trophy->setObjectName(QStringLiteral("foalTrophy"));
        nameLine->addWidget(trophy);
        // Keeps the trophy right after a short name rather than at the far edge.
        nameLine->setStretch(0, 0);
        nameLine->addStretch(1);
    }
    texts->addLayout(nameLine);

    // The facts wrap under each other on a narrow card instead of pushing the badges out.
    auto *factsBox = new QWidget(row);
    auto *facts = new FlowLayout(factsBox, 8);
    const auto fact = [&](const QString &text, quint32 argb) {
        QLabel *l = ui::coloredLabel(m_env, text, typography::Role::caption, argb, row);
        l->setObjectName(QStringLiteral("foalFact"));
        facts->addWidget(l);
    };
    // A fact appears only if the record has it, so a foal with a birth year of 2019 and no career
    // figures shows just 2019. The tests ask for presence, so a PS of 0 is still written.
    if (foal.birthYear)
        fact(QString::number(*foal.birthYear), palette::secondary);
    if (foal.career.ps)
        fact(QStringLiteral("PS ") + QString::number(*foal.career.ps), palette::secondary);
    if (foal.career.tcs)
        fact(QStringLiteral("TCS ") + fmt::fixed(*foal.career.tcs, 1), palette::tcsTopText);
    texts->addWidget(factsBox);
    layout->addLayout(texts, 1);

    // When there is no figure, the badges and the help button are left out together and the texts
    // get their width.
    if (inbreeding.any()) {
        auto *badges = new QVBoxLayout;
        badges->setSpacing(3);
        if (inbreeding.genomic) {
            // Formatted once and copied into the callback: a language change rewrites the words
            // around the number, not the number.
            const QString value = percentText(*inbreeding.genomic);
            QLabel *b = inbreedingBadge(
                m_env, [value](Language language) { return texts::controls::genomicFroh.in(language, value); },
                palette::good, row);
            b->setObjectName(QStringLiteral("genomicBadge"));
            badges->addWidget(b, 0, Qt::AlignRight);
        }
        if (inbreeding.pedigree) {
            const QString value = percentText(*inbreeding.pedigree);
            QLabel *b = inbreedingBadge(
                m_env, [value](Language language) { return texts::controls::pedigreeF.in(language, value); },
                palette::skyBlue, row);
            b->setObjectName(QStringLiteral("pedigreeBadge"));
            badges->addWidget(b, 0, Qt::AlignRight);
        }
        layout->addLayout(badges);
        auto *help = new GlossaryButton(m_env, m_navigator, QStringLiteral("inb_compare"), palette::secondary, 14, row);
        live::onTextScale(help, m_env, [help, this] { help->setIconPixels(m_env.scaled(14)); });
        layout->addWidget(help, 0, Qt::AlignVCenter);
    }
    return row;
}

} // namespace sorvane
