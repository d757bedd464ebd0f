#include "screens/profile/career_section.h"

#include "app/app_context.h"
#include "controls/badges.h"
#include "controls/chips.h"
#include "controls/flow_layout.h"
#include "controls/info_buttons.h"
#include "controls/ui_helpers.h"
#include "models/number_format.h"
#include "models/palette.h"
#include "models/ps_tier.h"
#include "screens/profile/stat_figure.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace sorvane {

namespace {

constexpr quint32 kClassGround = color::brandGreen;
constexpr quint32 kEliteGreen = color::brandGreen;
constexpr quint32 kTcsGold = color::tcsTopText; // 0xFFE8C158
constexpr quint32 kTcPlayerText = color::skyBlue;
constexpr quint32 kTcPlayerGround = 0x401565C0; // 0xFF1565C0 at 25 %
constexpr quint32 kWhite = color::white;

QHBoxLayout *row(QWidget *parent = nullptr)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    return layout;
}

QWidget *block(const char *name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1StringView(name));
    return w;
}

struct Band
{
    const char16_t *es;
    const char16_t *en;
    quint32 color;
};

Band debutBand(int age)
{
    if (age <= 5)
        return {u"Precoz", u"Early", palette::good};
    if (age <= 7)
        return {u"Normal", u"Normal", palette::caution};
    return {u"Tardío", u"Late", palette::bad};
}

Band consistencyBand(double consistency)
{
    if (consistency >= 0.7)
        return {u"Alta", u"High", palette::good};
    if (consistency >= 0.4)
        return {u"Media", u"Medium", palette::caution};
    return {u"Baja", u"Low", palette::bad};
}

} // namespace

int CareerSection::otherMatches(const CareerStats &career)
{
    const int all = career.matchesShown();
    return std::clamp(all - career.eliteMatchesShown(), 0, std::max(all, 0));
}

CareerSection::CareerSection(AppContext &context, const CareerStats &career, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_career(career)
{
    setObjectName(QStringLiteral("careerSection"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
    connect(&context.locale, &LocaleService::changed, this, &CareerSection::refresh);
    connect(&context.textScale, &TextScaleService::changed, this, &CareerSection::refresh);
    refresh();
}

void CareerSection::refresh()
{
    ui::clearLayout(m_layout);
    const CareerStats &c = m_career;
    m_layout->addWidget(heading(this));
    if (c.ps || c.pli) {
        m_layout->addWidget(ui::divider(this));
        m_layout->addWidget(scores(this));
    }
    m_layout->addWidget(ui::divider(this));
    m_layout->addWidget(matches(this));
    if (c.ageAtDebut || c.ageAtRetirement || c.careerConsistency) {
        m_layout->addWidget(ui::divider(this));
        m_layout->addWidget(ages(this));
    }
}

QWidget *CareerSection::heading(QWidget *parent)
{
    QWidget *w = block("careerHeading", parent);
    QHBoxLayout *layout = row(w);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    QLabel *span = ui::label(m_career.careerSpan(), typography::Role::headline, w);
    span->setObjectName(QStringLiteral("careerSpan"));
    ui::setTextColor(span, kWhite);
    texts->addWidget(span);
    QLabel *caption = ui::label(m_context.t(u"Trayectoria", u"Career span"), typography::Role::caption, w);
    ui::setTextColor(caption, palette::secondary);
    texts->addWidget(caption);
    layout->addLayout(texts);
    layout->addStretch(1);
    if (m_career.maxClassCode) {
        auto *badge = new Chip(m_career.maxClassLabel(), kWhite, m_context.scale(), w);
        badge->setObjectName(QStringLiteral("classBadge"));
        badge->setSolidColors(kWhite, kClassGround);
        badge->setFont(12, QFont::DemiBold);
        badge->setRadius(6);
        auto *badgeRow = new QHBoxLayout;
        badgeRow->setSpacing(0);
        badgeRow->addWidget(badge);
        badgeRow->addWidget(new GlossaryButton(m_context, QStringLiteral("class"), palette::secondary,
                                               qRound(16 * m_context.scale()), w));
        layout->addLayout(badgeRow);
        layout->setAlignment(badgeRow, Qt::AlignVCenter);
    }
    return w;
}

QWidget *CareerSection::scores(QWidget *parent)
{
    QWidget *w = block("careerScores", parent);
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    QHBoxLayout *figures = row();
    if (m_career.ps)
        figures->addWidget(statFigure(m_context,
                                      {QString::number(*m_career.ps), PsTier::color(*m_career.ps),
                                       m_context.t(u"Puntaje de Rendimiento", u"Performance Score"),
                                       QStringLiteral("PS"), QStringLiteral("psValue"), typography::Role::headline},
                                      w),
                           1);
    if (m_career.pli)
        figures->addWidget(statFigure(m_context,
                                      {fmt::fixed(*m_career.pli, 2), kWhite,
                                       m_context.t(u"Índice de Nivel (PLI)", u"Level Index (PLI)"),
                                       QStringLiteral("PLI"), QStringLiteral("pliValue"), typography::Role::headline},
                                      w),
                           1);
    layout->addLayout(figures);

    if (m_career.tcs) {
        QWidget *tcs = statFigure(m_context,
                                  {fmt::fixed(*m_career.tcs, 1), m_career.tcsTop10 ? kTcsGold : kWhite,
                                   m_context.t(u"Score Triple Corona", u"Triple Crown Score"), QStringLiteral("TCS"),
                                   QStringLiteral("tcsValue"), typography::Role::headline},
                                  w);
        tcs->layout()->addItem(new QSpacerItem(0, 4));
        tcs->layout()->addWidget(new TcsBadges(m_context, TcsBadges::fromCareer(m_career), tcs));
        layout->addWidget(tcs);
    }
    return w;
}

QWidget *CareerSection::matches(QWidget *parent)
{
    QWidget *w = block("careerMatches", parent);
    const int all = m_career.matchesShown();
    if (all < 1) {
        QHBoxLayout *layout = row(w);
        layout->setSpacing(8);
        const int size = qRound(16 * m_context.scale());
        auto *icon = new QLabel(w);
        icon->setPixmap(makeIcon(Icon::info, color::qt(palette::secondary), size).pixmap(size, size));
        layout->addWidget(icon);
        QLabel *text = ui::label(m_context.t(u"Sin datos disponibles", u"No data available"),
                                 typography::Role::bodySmall, w);
        text->setObjectName(QStringLiteral("noMatchData"));
        ui::setTextColor(text, palette::secondary);
        layout->addWidget(text, 1);
        return w;
    }

    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    const auto figure = [&](QHBoxLayout *target, const StatFigure &f) {
        QWidget *column = statFigure(m_context, f, w);
        target->addWidget(column, 1);
        return column;
    };

    const int elite = m_career.eliteMatchesShown();
    const int awards = m_career.nAwards.value_or(0);
    QHBoxLayout *counters = row();
    figure(counters, {QString::number(elite), elite >= 1 ? kEliteGreen : palette::secondary,
                      QStringLiteral("Triple Corona"), {}, QStringLiteral("eliteCount")});
    figure(counters, {QString::number(otherMatches(m_career)), palette::secondary, m_context.t(u"Otros", u"Other"), {},
                      QStringLiteral("otherCount")});
    figure(counters, {QString::number(awards), awards >= 1 ? palette::caution : palette::secondary,
                      m_context.t(u"Premios", u"Awards"), {}, QStringLiteral("awardsCount")});
    layout->addLayout(counters);

    const bool estimated = m_career.isEstimated();
    QHBoxLayout *totals = row();
    QWidget *matchColumn = figure(totals, {(estimated ? QStringLiteral("~") : QString()) + QString::number(all), kWhite,
                                           m_context.t(u"Partidos", u"Matches"), QStringLiteral("matches"),
                                           QStringLiteral("matchesValue")});
    if (estimated) {
        QLabel *note = ui::label(QStringLiteral("est."), typography::Role::caption, matchColumn);
        note->setObjectName(QStringLiteral("estimatedNote"));
        note->setStyleSheet(QStringLiteral("color: %1; font-style: italic;").arg(color::css(palette::secondary)));
        matchColumn->layout()->addWidget(note);
    }
    figure(totals, {QString::number(m_career.nTournaments.value_or(0)), kWhite,
                    m_context.t(u"Torneos", u"Tournaments"), {}, QStringLiteral("tournamentsValue")});
    figure(totals, {QString::number(m_career.careerSeasons.value_or(0)), kWhite,
                    m_context.t(u"Temporadas", u"Seasons"), {}, QStringLiteral("seasonsValue")});
    const bool hasYears = m_career.yearsPlayed && !m_career.yearsPlayed->isEmpty();
    figure(totals, {hasYears ? *m_career.yearsPlayed : m_career.careerSpan(), kWhite, m_context.t(u"Años", u"Years"),
                    {}, QStringLiteral("yearsValue")});
    for (int i = 0; i < totals->count(); ++i)
        totals->setAlignment(totals->itemAt(i)->widget(), Qt::AlignTop);
    layout->addLayout(totals);

    if (m_career.maxRiderHcp || m_career.meanRiderHcp || m_career.tcEver) {
        // Flows onto a second line rather than running past a narrow card.
        auto *riders = new QWidget(w);
        riders->setObjectName(QStringLiteral("riderRow"));
        auto *flow = new FlowLayout(riders, 18);
        if (m_career.maxRiderHcp)
            flow->addWidget(statFigure(m_context,
                                       {fmt::fixed(*m_career.maxRiderHcp, 0) + QStringLiteral(" HCP"), kWhite,
                                        m_context.t(u"Máx HCP jinete", u"Max rider HCP"), QStringLiteral("HCP_max"),
                                        QStringLiteral("hcpMaxValue")},
                                       riders));
        if (m_career.meanRiderHcp)
            flow->addWidget(statFigure(m_context,
                                       {fmt::fixed(*m_career.meanRiderHcp, 1) + QStringLiteral(" HCP"), kWhite,
                                        m_context.t(u"HCP medio jugador", u"Mean rider HCP"), QStringLiteral("HCP_mean"),
                                        QStringLiteral("hcpMeanValue")},
                                       riders));
        Chip *chip = nullptr;
        if (m_career.tcEver) {
            chip = new Chip(m_context.t(u"Jugador TC ✓", u"TC Player ✓"), kTcPlayerText, m_context.scale(), riders);
            chip->setSolidColors(kTcPlayerText, kTcPlayerGround);
        } else {
            chip = new Chip(m_context.t(u"Sin TC", u"No TC"), palette::secondary, m_context.scale(), riders);
        }
        chip->setObjectName(QStringLiteral("tcPlayerChip"));
        chip->setFont(12, QFont::DemiBold);
        chip->setRadius(8);
        flow->addWidget(chip);
        layout->addWidget(riders);
    }
    return w;
}

QWidget *CareerSection::ages(QWidget *parent)
{
    QWidget *w = block("careerAges", parent);
    QHBoxLayout *layout = row(w);
    const auto figure = [&](const char *name, const QString &caption, const QString &infoId, const QString &value,
                            const QString &word, quint32 argb) {
        auto *column = new QVBoxLayout;
        column->setSpacing(1);
        auto *captionRow = new QHBoxLayout;
        captionRow->setSpacing(0);
        QLabel *c = ui::label(caption, typography::Role::caption, w);
        ui::setTextColor(c, palette::secondary);
        captionRow->addWidget(c);
        if (!infoId.isEmpty())
            captionRow->addWidget(new PhenotypeInfoButton(m_context, infoId, palette::secondary, w));
        captionRow->addStretch(1);
        column->addLayout(captionRow);
        QLabel *v = ui::label(value, typography::Role::title, w);
        v->setObjectName(QLatin1StringView(name) + QStringLiteral("Value"));
        ui::setTextColor(v, argb);
        column->addWidget(v);
        QLabel *label = ui::label(word, typography::Role::caption, w);
        label->setObjectName(QLatin1StringView(name) + QStringLiteral("Word"));
        label->setWordWrap(true);
        ui::setTextColor(label, argb);
        column->addWidget(label);
        column->addStretch(1);
        layout->addLayout(column, 1);
    };

    if (m_career.ageAtDebut) {
        const Band band = debutBand(*m_career.ageAtDebut);
        figure("debut", QStringLiteral("Debut"), QStringLiteral("debut"),
               QString::number(*m_career.ageAtDebut) + QStringLiteral(" y"), m_context.t(band.es, band.en), band.color);
    }
    if (m_career.lastYear) {
        const QString lastSeason = m_context.t(u"Última temporada", u"Last season");
        const bool hasYears = m_career.yearsPlayed && !m_career.yearsPlayed->isEmpty();
        figure("lastSeason", lastSeason, QStringLiteral("retirement"), QString::number(*m_career.lastYear),
               hasYears ? *m_career.yearsPlayed : lastSeason, palette::secondary);
    }
    if (m_career.careerConsistency) {
        const Band band = consistencyBand(*m_career.careerConsistency);
        figure("consistency", m_context.t(u"Consistencia", u"Consistency"), {},
               fmt::fixed(*m_career.careerConsistency * 100, 0) + u'%', m_context.t(band.es, band.en), band.color);
    }
    return w;
}

} // namespace sorvane
