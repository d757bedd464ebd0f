/*
 * Shows a sire's or dam's progeny as three figures above chips for the notable offspring. The
 * constructor builds the contents through refresh(), and setExpanded() calls it again when the
 * flag changes; refresh() puts the layout together from scratch out of the card copy and
 * m_expanded. Chip widths are capped in two places: resizeEvent() follows the section's width, and
 * chip() covers chips built while the section is on screen. A tapped chip is looked up in the
 * repository before relativeChosen goes out.
 */
#include "screens/profile/progeny_section.h"

#include "services/app_context.h"
#include "controls/flow_layout.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "l10n/texts/herd_texts.h"
#include "models/number_format.h"
#include "models/palette.h"
#include "screens/profile/relative_chip.h"
#include "screens/profile/stat_figure.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace sorvane {

namespace {

} // namespace

QString ProgenySection::tcRateText(const ProgenitorCard &card)
{
    // Keeps the division below from meeting a zero count.
    if (card.nOffspring < 1)
        return QStringLiteral("0%");
    // 100.0 comes first so that the whole expression is floating point: 1 of 3 gives 33.3 and
    // shows as "33%", where integer division would give 0.
    return fmt::fixed(100.0 * card.tcOffspring / card.nOffspring, 0) + u'%';
}

ProgenySection::ProgenySection(AppContext &context, const ProgenitorCard &card, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_card(card)
{
    setObjectName(QStringLiteral("progenySection"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);
    // Rebuilt only when the list opens or closes; texts and sizes follow the language and the scale in place.
    refresh();
}

void ProgenySection::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    refresh();
}

void ProgenySection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    capChipWidths(*this, event->size().width());
}

void ProgenySection::refresh()
{
    ui::clearLayout(m_layout);
    m_layout->addWidget(figures());
    // The figures use the card's counts and the chips use its list, so a card with a count above
    // zero can still have no caption, chips or link.
    if (m_card.offspring.empty())
        return;

    m_layout->addWidget(ui::divider(this));
    const UiEnvironment env = m_context.env();
    QLabel *caption =
        ui::coloredLabel(env, texts::herd::notableOffspring, typography::Role::label, palette::secondary, this);
    m_layout->addWidget(caption);

    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("notableOffspring"));
    auto *flow = new FlowLayout(box, 6);
    const int count = int(m_card.offspring.size());
    // With 15 offspring, 12 chips show while collapsed and 15 when expanded; with 9, both states
    // show 9.
    const int shown = m_expanded ? count : std::min(count, kCollapsedOffspring);
    for (int i = 0; i < shown; ++i)
        flow->addWidget(chip(m_card.offspring[std::size_t(i)], box));
    m_layout->addWidget(box);

    // Exactly 12 offspring need no link. With 15 it offers the other 3, and it stays in the
    // expanded state to close the list again.
    if (count > kCollapsedOffspring) {
        const int more = count - kCollapsedOffspring;
        QPushButton *link =
            ui::button(env, m_expanded ? live::TextSource(texts::herd::showLess) : live::TextSource([more](Language l) {
                           return texts::herd::showMore.in(l, more);
                       }),
                       "text", this);
        link->setObjectName(QStringLiteral("progenyMore"));
        ui::setRole(link, env, typography::Role::label);
        const Icon icon = m_expanded ? Icon::chevronUp : Icon::chevronDown;
        // The icon is made for one pixel size, so it is made anew when the text scale changes. env
        // and icon are captured by value because they are locals of refresh(), which the callback
        // outlives.
        live::onTextScale(link, env, [link, env, icon] {
            const int size = env.scaled(16);
            link->setIcon(makeIcon(icon, palette::qt(palette::primary), size));
            link->setIconSize(QSize(size, size));
        });
        connect(link, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
        m_layout->addWidget(link, 0, Qt::AlignLeft);
    }
}

QWidget *ProgenySection::figures()
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("progenyFigures"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(statFigure(m_context,
                                 {QString::number(m_card.nOffspring),
                                  palette::white,
                                  texts::herd::offspring,
                                  {},
                                  QStringLiteral("offspringCount")},
                                 row),
                      1);
    // The colour follows the count and not the rounded text: 1 of 300 reads "0%" but is still
    // blue.
    layout->addWidget(statFigure(m_context,
                                 {tcRateText(m_card),
                                  m_card.tcOffspring >= 1 ? palette::tcBlue : palette::secondary,
                                  texts::herd::tcRate,
                                  {},
                                  QStringLiteral("tcRate")},
                                 row),
                      1);
    layout->addWidget(statFigure(m_context,
                                 {QString::number(m_card.totalOffspringMatches),
                                  palette::white,
                                  texts::herd::totalMatches,
                                  {},
                                  QStringLiteral("offspringMatches")},
                                 row),
                      1);
    return row;
}

QWidget *ProgenySection::chip(const OffspringSummary &offspring, QWidget *box)
{
    const bool tc = offspring.tcEver;
    auto *chip = new RelativeChip(offspring.name, palette::qt(tc ? palette::tcLightGround : palette::plainChipGround),
                                  tc ? palette::qt(palette::tcBlue) : palette::qt(palette::plainChipGround), box);
    // Opening or closing the list need not change the section's width, so resizeEvent() may not
    // run for the new chips and they take the cap here. In the constructor the section is not
    // visible yet and its width is not settled.
    if (isVisible())
        chip->setMaximumWidth(width());
    chip->addText(m_context.env(), QStringLiteral("offspringName"), offspring.name, typography::Role::bodySmall,
                  tc ? std::optional<int>(QFont::DemiBold) : std::nullopt, tc ? palette::tcBlue : palette::secondary,
                  true);
    const QString relative = offspring.name;
    connect(chip, &QAbstractButton::clicked, this, [this, relative] {
        // A name the data knows nowhere has no profile to open.
        if (findRelative(m_context.repository, relative).any())
            emit relativeChosen(relative, false);
    });
    return chip;
}

} // namespace sorvane
