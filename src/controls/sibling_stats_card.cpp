#include "controls/sibling_stats_card.h"

#include "app/app_context.h"
#include "controls/elided_label.h"
#include "controls/flow_layout.h"
#include "controls/info_buttons.h"
#include "controls/tap_area.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/pair_offspring.h"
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

// The card looks the same under the cross simulator and the pedigree cross.
constexpr quint32 kCardColor = color::surface; // 0xFF18221E
constexpr quint32 kTextColor = color::white;
constexpr quint32 kSecondaryColor = palette::secondary;
constexpr quint32 kAccentColor = palette::good;

constexpr quint32 kMaleColor = color::skyBlue;
constexpr quint32 kFemaleColor = color::femaleSign;
constexpr quint32 kTcBlue = color::tcBlue;
constexpr quint32 kTcsGold = color::tcsTopText; // 0xFFE8C158
constexpr quint32 kGenomicBadge = palette::good;
constexpr quint32 kPedigreeBadge = color::skyBlue;

const QString kDash = QStringLiteral("—");

QLabel *coloredLabel(const QString &text, typography::Role role, quint32 argb, QWidget *parent)
{
    QLabel *l = ui::label(text, role, parent);
    ui::setTextColor(l, argb);
    return l;
}

QLabel *iconLabel(Icon icon, quint32 argb, int size, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setPixmap(makeIcon(icon, color::qt(argb), size).pixmap(size, size));
    l->setFixedSize(size, size);
    return l;
}

// Text in its colour, bold, on a panel of the colour at 12 % with a border at 30 %.
QLabel *inbreedingBadge(const QString &text, quint32 argb, QWidget *parent)
{
    QLabel *l = ui::label(text, typography::Role::tiny, parent);
    l->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid %3; border-radius: 4px; "
                                    "padding: 1px 5px; font-weight: 700;")
                         .arg(color::css(argb), color::css(argb, 0.12), color::css(argb, 0.30)));
    return l;
}

QString percentText(double fraction)
{
    return fmt::fixed(fraction * 100, 1) + u'%';
}

} // namespace

SiblingStatsCard::SiblingStatsCard(AppContext &context, const QString &stallionName, const QString &mareName,
                                   QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_stallionName(stallionName)
    , m_mareName(mareName)
{
    setObjectName(QStringLiteral("siblingStatsCard"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(metrics::gap);
    connect(&context.locale, &LocaleService::changed, this, &SiblingStatsCard::refresh);
    connect(&context.textScale, &TextScaleService::changed, this, &SiblingStatsCard::refresh);
    refresh();
}

void SiblingStatsCard::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    refresh();
    emit expandedChanged(m_expanded);
}

void SiblingStatsCard::refresh()
{
    ui::clearLayout(m_layout);
    m_layout->addWidget(sectionLabel());

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("siblingStatsBody"));
    card->setStyleSheet(QStringLiteral("QFrame#siblingStatsBody { background: %1; border: 1px solid %2; "
                                       "border-radius: %3px; }")
                            .arg(color::css(kCardColor), color::css(color::outline))
                            .arg(metrics::cardRadius));
    auto *body = new QVBoxLayout(card);
    body->setContentsMargins(14, 12, 14, 12);
    body->setSpacing(10);
    m_layout->addWidget(card);

    const PairOffspring offspring =
        findPairOffspring(m_context.repository.allBreedHorses(), m_stallionName, m_mareName);
    if (offspring.foals.empty()) {
        body->addWidget(emptyState(card));
        return;
    }
    body->addWidget(header(offspring, card));
    body->addWidget(ui::divider(card));
    body->addWidget(statistics(offspring, card));
    if (!m_expanded)
        return;
    body->addWidget(ui::divider(card));
    for (const BreedHorse *foal : offspring.foals)
        body->addWidget(foalRow(*foal, card));
}

QWidget *SiblingStatsCard::sectionLabel()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *bar = new QFrame(row);
    bar->setFixedSize(3, qRound(14 * m_context.scale()));
    bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(color::css(kAccentColor)));
    layout->addWidget(bar);
    QLabel *text = coloredLabel(m_context.t(u"PRODUCIDO HASTA AHORA", u"PRODUCED SO FAR"), typography::Role::label,
                                kAccentColor, row);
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
    const int size = qRound(16 * m_context.scale());
    layout->addWidget(iconLabel(Icon::info, kSecondaryColor, size, row), 0, Qt::AlignTop);
    QLabel *text = coloredLabel(m_context.t(u"Aún no hay crías producidas de este cruce",
                                            u"No offspring produced yet from this pairing"),
                                typography::Role::bodySmall, kSecondaryColor, row);
    text->setObjectName(QStringLiteral("siblingStatsEmpty"));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    return row;
}

QWidget *SiblingStatsCard::header(const PairOffspring &offspring, QWidget *parent)
{
    auto *tap = new TapArea(parent);
    tap->setObjectName(QStringLiteral("siblingStatsHeader"));
    auto *layout = new QHBoxLayout(tap);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    const QString count = QString::number(offspring.count());
    QLabel *title = coloredLabel(count + m_context.t(u" crías registradas", u" registered offspring"),
                                 typography::Role::subtitle, kTextColor, tap);
    title->setObjectName(QStringLiteral("siblingStatsCount"));
    title->setWordWrap(true);
    texts->addWidget(title);
    auto *sexes = new QHBoxLayout;
    sexes->setSpacing(14);
    QLabel *males = coloredLabel(QStringLiteral("♂ ") + QString::number(offspring.males), typography::Role::label,
                                 kMaleColor, tap);
    males->setObjectName(QStringLiteral("siblingStatsMales"));
    QLabel *females = coloredLabel(QStringLiteral("♀ ") + QString::number(offspring.females),
                                   typography::Role::label, kFemaleColor, tap);
    females->setObjectName(QStringLiteral("siblingStatsFemales"));
    sexes->addWidget(males);
    sexes->addWidget(females);
    sexes->addStretch(1);
    texts->addLayout(sexes);
    layout->addLayout(texts, 1);

    const int size = qRound(22 * m_context.scale());
    QLabel *arrow = iconLabel(m_expanded ? Icon::chevronUp : Icon::chevronDown, kSecondaryColor, size, tap);
    arrow->setObjectName(m_expanded ? QStringLiteral("arrowUp") : QStringLiteral("arrowDown"));
    layout->addWidget(arrow, 0, Qt::AlignVCenter);

    connect(tap, &TapArea::clicked, this, [this] { setExpanded(!m_expanded); });
    return tap;
}

QWidget *SiblingStatsCard::statistics(const PairOffspring &offspring, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("siblingStatsFigures"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const auto add = [&](const char *name, const QString &value, quint32 argb, const QString &caption) {
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        QLabel *v = coloredLabel(value, typography::Role::title, argb, row);
        v->setObjectName(QLatin1StringView(name));
        v->setAlignment(Qt::AlignHCenter);
        column->addWidget(v);
        QLabel *c = coloredLabel(caption, typography::Role::caption, kSecondaryColor, row);
        c->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        c->setWordWrap(true);
        column->addWidget(c, 1);
        layout->addLayout(column, 1);
    };

    const double tcPercent = offspring.tcPercent().value_or(0);
    add("statTc", fmt::fixed(tcPercent, 0) + u'%', offspring.tcCount >= 1 ? kTcBlue : kSecondaryColor,
        m_context.t(u"Crías TC", u"TC offspring"));
    add("statPs", offspring.meanPs ? fmt::fixed(*offspring.meanPs, 0) : kDash, kTextColor,
        m_context.t(u"PS Promedio", u"Avg. PS"));
    add("statDebut", offspring.meanAgeAtDebut ? fmt::fixed(*offspring.meanAgeAtDebut, 1) + u'y' : kDash, kTextColor,
        m_context.t(u"Edad Promedio de Debut", u"Avg. Age at Debut"));
    add("statSeasons", offspring.meanSeasons ? fmt::fixed(*offspring.meanSeasons, 1) : kDash, kTextColor,
        m_context.t(u"Temporadas Promedio", u"Avg. Seasons"));
    return row;
}

QWidget *SiblingStatsCard::foalRow(const BreedHorse &foal, QWidget *parent)
{
    const double scale = m_context.scale();
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("foalRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(10);

    // Anything but a male sex code is drawn as a mare, as the breed lists do.
    QLabel *sign = coloredLabel(foal.isMale() ? QStringLiteral("♂") : QStringLiteral("♀"), typography::Role::title,
                                foal.isMale() ? kMaleColor : kFemaleColor, row);
    sign->setObjectName(QStringLiteral("foalSex"));
    // Both signs take the same width, so the names line up.
    sign->setFixedWidth(qRound(20 * scale));
    sign->setAlignment(Qt::AlignCenter);
    layout->addWidget(sign, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(5);
    auto *name = new ElidedLabel(foal.name, row);
    name->setObjectName(QStringLiteral("foalName"));
    ui::setRole(name, typography::Role::subtitle);
    name->setStyleSheet(QStringLiteral("color: %1; font-weight: 700;").arg(color::css(kTextColor)));
    nameLine->addWidget(name, 1);
    if (foal.career.tcEver) {
        QLabel *trophy = iconLabel(Icon::trophy, kTcBlue, qRound(15 * scale), row);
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
        QLabel *l = coloredLabel(text, typography::Role::caption, argb, row);
        l->setObjectName(QStringLiteral("foalFact"));
        facts->addWidget(l);
    };
    if (foal.birthYear)
        fact(QString::number(*foal.birthYear), kSecondaryColor);
    if (foal.career.ps)
        fact(QStringLiteral("PS ") + QString::number(*foal.career.ps), kSecondaryColor);
    if (foal.career.tcs)
        fact(QStringLiteral("TCS ") + fmt::fixed(*foal.career.tcs, 1), kTcsGold);
    texts->addWidget(factsBox);
    layout->addLayout(texts, 1);

    const FoalInbreeding inbreeding = foalInbreeding(foal, m_context.repository.genomicById(foal.id));
    if (inbreeding.any()) {
        auto *badges = new QVBoxLayout;
        badges->setSpacing(3);
        if (inbreeding.genomic) {
            QLabel *b = inbreedingBadge(m_context.t(u"Genómica (FROH)", u"Genomic (FROH)") + u' '
                                            + percentText(*inbreeding.genomic),
                                        kGenomicBadge, row);
            b->setObjectName(QStringLiteral("genomicBadge"));
            badges->addWidget(b, 0, Qt::AlignRight);
        }
        if (inbreeding.pedigree) {
            QLabel *b = inbreedingBadge(m_context.t(u"Pedigrí (F)", u"Pedigree (F)") + u' '
                                            + percentText(*inbreeding.pedigree),
                                        kPedigreeBadge, row);
            b->setObjectName(QStringLiteral("pedigreeBadge"));
            badges->addWidget(b, 0, Qt::AlignRight);
        }
        layout->addLayout(badges);
        layout->addWidget(new GlossaryButton(m_context, QStringLiteral("inb_compare"), kSecondaryColor,
                                             qRound(14 * scale), row),
                          0, Qt::AlignVCenter);
    }
    return row;
}

} // namespace sorvane
