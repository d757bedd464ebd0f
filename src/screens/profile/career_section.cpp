/*
 * Builds the summary of one competition career as a column of blocks separated by dividers. The
 * constructor decides which blocks exist, and a method for each returns a widget that the column
 * takes over. The figures are read from m_career, the section's own copy, so the widget does not
 * depend on the caller's object staying alive. A missing value either drops its figure or shows as
 * 0, depending on the block. Nothing is rebuilt afterwards: live labels and callbacks registered
 * during construction keep texts and sizes current.
 */
#include "screens/profile/career_section.h"

#include "services/app_context.h"
#include "controls/badges.h"
#include "controls/chips.h"
#include "controls/flow_layout.h"
#include "controls/info_buttons.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/controls_texts.h"
#include "l10n/texts/herd_texts.h"
#include "models/career_scale.h"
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

// With a parent, the layout becomes that widget's own top-level layout. Without one it belongs to
// nobody until the caller passes it to addLayout, so every such call must be followed by one.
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

} // namespace

// The lower bound of 0 covers data where the elite count exceeds the total: 12 matches with 5
// elite give 7, while 12 with 15 elite give -3, raised to 0. The upper bound goes through std::max
// because std::clamp is undefined when its upper bound lies below the lower one, as a negative
// total would make it.
int CareerSection::otherMatches(const CareerStats &career)
{
    const int all = career.matchesShown();
    return std::clamp(all - career.eliteMatchesShown(), 0, std::max(all, 0));
}

// Each optional block brings its own divider in front of it, so leaving a block out leaves no
// stray line. The heading and the matches block are present for every career; the latter shows a
// notice by itself when there are no matches.
CareerSection::CareerSection(AppContext &context, const CareerStats &career, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_career(career)
{
    setObjectName(QStringLiteral("careerSection"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
    // Built once: every text follows the language and every size the text scale in place.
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

// Span and caption stand on the left, and the stretch pushes the class badge to the right edge.
// Without a class code the right side stays empty.
QWidget *CareerSection::heading(QWidget *parent)
{
    QWidget *w = block("careerHeading", parent);
    QHBoxLayout *layout = row(w);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    const UiEnvironment env = m_context.env();
    QLabel *span = ui::label(env, m_career.careerSpan(), typography::Role::headline, w);
    span->setObjectName(QStringLiteral("careerSpan"));
    ui::setTextColor(span, palette::white);
    texts->addWidget(span);
    QLabel *caption = ui::coloredLabel(env, texts::herd::careerSpan, typography::Role::caption, palette::secondary, w);
    texts->addWidget(caption);
    layout->addLayout(texts);
    layout->addStretch(1);
    if (m_career.maxClassCode) {
        auto *badge = new Chip(env, m_career.maxClassLabel(), palette::white, w);
        badge->setObjectName(QStringLiteral("classBadge"));
        badge->setSolidColors(palette::white, palette::brandGreen);
        badge->setTextRole(typography::Role::label);
        badge->setRadius(6);
        auto *badgeRow = new QHBoxLayout;
        // Set explicitly because a nested layout without its own spacing inherits that of its
        // parent, here 12, which would pull the help button away from the badge.
        badgeRow->setSpacing(0);
        badgeRow->addWidget(badge);
        auto *help = new GlossaryButton(env, m_context.navigator, QStringLiteral("class"), palette::secondary, 16, w);
        // The icon size is a pixel value handed over once, so it has to be set again from the
        // scaled 16 whenever the text scale changes. The callback holds its own copy of env
        // because it runs long after this method has returned.
        live::onTextScale(help, env, [help, env] { help->setIconPixels(env.scaled(16)); });
        badgeRow->addWidget(help);
        layout->addLayout(badgeRow);
        // Works only after addLayout, since setAlignment looks for badgeRow among the items the
        // layout already holds.
        layout->setAlignment(badgeRow, Qt::AlignVCenter);
    }
    return w;
}

// The constructor calls this only when ps or pli is present, so the upper row holds at least one
// figure. Both get stretch 1: two share the width, a single one takes all of it.
QWidget *CareerSection::scores(QWidget *parent)
{
    QWidget *w = block("careerScores", parent);
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    QHBoxLayout *figures = row();
    if (m_career.ps)
        figures->addWidget(
            statFigure(m_context,
                       {QString::number(*m_career.ps), PsTier::color(*m_career.ps), texts::controls::performanceScore,
                        QStringLiteral("PS"), QStringLiteral("psValue"), typography::Role::headline},
                       w),
            1);
    if (m_career.pli)
        figures->addWidget(statFigure(m_context,
                                      {fmt::fixed(*m_career.pli, 2), palette::white, texts::herd::levelIndex,
                                       QStringLiteral("PLI"), QStringLiteral("pliValue"), typography::Role::headline},
                                      w),
                           1);
    layout->addLayout(figures);

    // The badges belong under the score, so they are appended to the layout inside the widget
    // statFigure returned. That layout is used without a check: statFigure must keep returning a
    // widget that has one. The spacer goes in through addItem because the QLayout base class has
    // no addSpacing.
    if (m_career.tcs) {
        QWidget *tcs = statFigure(m_context,
                                  {fmt::fixed(*m_career.tcs, 1), m_career.tcsTop10 ? palette::tcsTopText : palette::white,
                                   texts::herd::tripleCrownScore, QStringLiteral("TCS"), QStringLiteral("tcsValue"),
                                   typography::Role::headline},
                                  w);
        tcs->layout()->addItem(new QSpacerItem(0, 4));
        tcs->layout()->addWidget(new TcsBadges(m_context.env(), TcsBadges::fromCareer(m_career), tcs));
        layout->addWidget(tcs);
    }
    return w;
}

QWidget *CareerSection::matches(QWidget *parent)
{
    QWidget *w = block("careerMatches", parent);
    const int all = m_career.matchesShown();
    // With no matches the notice replaces the whole block, including awards, tournaments and rider
    // handicaps. The branch has to return before the column below is created, because a widget can
    // hold only one top-level layout and row(w) has already installed it.
    if (all < 1) {
        QHBoxLayout *layout = row(w);
        layout->setSpacing(8);
        const UiEnvironment env = m_context.env();
        layout->addWidget(ui::iconLabel(env, Icon::info, palette::secondary, 16, w));
        QLabel *text =
            ui::coloredLabel(env, texts::herd::noDataAvailable, typography::Role::bodySmall, palette::secondary, w);
        text->setObjectName(QStringLiteral("noMatchData"));
        layout->addWidget(text, 1);
        return w;
    }

    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    // Adds one figure to a row and hands back its widget, so that a caller can append to it, as
    // the estimate note does. The equal stretch lets the columns of a row share its width.
    const auto figure = [&](QHBoxLayout *target, const StatFigure &f) {
        QWidget *column = statFigure(m_context, f, w);
        target->addWidget(column, 1);
        return column;
    };

    // The three counters are kept even at zero, and a missing award count is shown as 0 too. With
    // 20 matches shown, 6 of them elite, and no award count, the row reads 6, 14 and 0. Elite and
    // awards take their accent colour from 1 upwards and stay muted at 0.
    const int elite = m_career.eliteMatchesShown();
    const int awards = m_career.nAwards.value_or(0);
    QHBoxLayout *counters = row();
    figure(counters,
           {QString::number(elite),
            elite >= 1 ? palette::brandGreen : palette::secondary,
            texts::herd::tripleCrown,
            {},
            QStringLiteral("eliteCount")});
    figure(counters,
           {QString::number(otherMatches(m_career)),
            palette::secondary,
            texts::herd::other,
            {},
            QStringLiteral("otherCount")});
    figure(counters,
           {QString::number(awards),
            awards >= 1 ? palette::caution : palette::secondary,
            texts::herd::awards,
            {},
            QStringLiteral("awardsCount")});
    layout->addLayout(counters);

    // An estimated total is marked twice: 42 becomes "~42", and a small note is added below the
    // figure inside its own column.
    const bool estimated = m_career.isEstimated();
    QHBoxLayout *totals = row();
    QWidget *matchColumn = figure(totals,
                                  {(estimated ? QStringLiteral("~") : QString()) + QString::number(all), palette::white,
                                   texts::herd::matches, QStringLiteral("matches"), QStringLiteral("matchesValue")});
    if (estimated) {
        QLabel *note = ui::label(m_context.env(), QStringLiteral("est."), typography::Role::caption, matchColumn);
        note->setObjectName(QStringLiteral("estimatedNote"));
        note->setStyleSheet(QStringLiteral("color: %1; font-style: italic;").arg(palette::css(palette::secondary)));
        matchColumn->layout()->addWidget(note);
    }
    figure(totals,
           {QString::number(m_career.nTournaments.value_or(0)),
            palette::white,
            texts::herd::tournaments,
            {},
            QStringLiteral("tournamentsValue")});
    figure(totals,
           {QString::number(m_career.careerSeasons.value_or(0)),
            palette::white,
            texts::herd::seasons,
            {},
            QStringLiteral("seasonsValue")});
    // An empty list of years is treated like a missing one, and the career span takes its place,
    // so the column does not end up with a blank caused by an empty string in the data.
    const bool hasYears = m_career.yearsPlayed && !m_career.yearsPlayed->isEmpty();
    figure(totals,
           {fmt::keepRangesTogether(hasYears ? *m_career.yearsPlayed : m_career.careerSpan()),
            palette::white,
            texts::herd::years,
            {},
            QStringLiteral("yearsValue")});
    // The estimate note makes the first column taller than the others. Without top alignment the
    // shorter columns would be stretched to the row's height and their numbers could slip out of
    // line. The loop needs all four figures in place, and may use widget() unchecked because the
    // row holds widgets only.
    for (int i = 0; i < totals->count(); ++i)
        totals->setAlignment(totals->itemAt(i)->widget(), Qt::AlignTop);
    layout->addLayout(totals);

    if (m_career.maxRiderHcp || m_career.meanRiderHcp || m_career.tcEver) {
        // Flows onto a second line rather than running past a narrow card.
        auto *riders = new QWidget(w);
        riders->setObjectName(QStringLiteral("riderRow"));
        auto *flow = new FlowLayout(riders, 18);
        if (m_career.maxRiderHcp)
            flow->addWidget(
                statFigure(m_context,
                           {fmt::fixed(*m_career.maxRiderHcp, 0) + QStringLiteral(" HCP"), palette::white,
                            texts::herd::maxRiderHcp, QStringLiteral("HCP_max"), QStringLiteral("hcpMaxValue")},
                           riders));
        if (m_career.meanRiderHcp)
            flow->addWidget(
                statFigure(m_context,
                           {fmt::fixed(*m_career.meanRiderHcp, 1) + QStringLiteral(" HCP"), palette::white,
                            texts::herd::meanRiderHcp, QStringLiteral("HCP_mean"), QStringLiteral("hcpMeanValue")},
                           riders));
        Chip *chip = nullptr;
        if (m_career.tcEver) {
            chip = new Chip(m_context.env(), texts::herd::tcPlayer, palette::skyBlue, riders);
            chip->setSolidColors(palette::skyBlue, palette::withAlpha(palette::tcBlue, 0.25));
        } else {
            // Reached only when a handicap opened this row, since tcEver alone would have led to
            // the other branch. A career with none of the three values therefore gets no chip at
            // all, not this one.
            chip = new Chip(m_context.env(), texts::herd::noTc, palette::secondary, riders);
        }
        chip->setObjectName(QStringLiteral("tcPlayerChip"));
        chip->setTextRole(typography::Role::label);
        chip->setRadius(8);
        flow->addWidget(chip);
        layout->addWidget(riders);
    }
    return w;
}

// Lays out up to three columns side by side, each with a caption, a value and a word explaining
// it. Columns without a value are skipped and the remaining ones divide the width.
QWidget *CareerSection::ages(QWidget *parent)
{
    QWidget *w = block("careerAges", parent);
    QHBoxLayout *layout = row(w);
    const UiEnvironment env = m_context.env();
    // The name is the stem of two object names: "debut" gives debutValue and debutWord. Value and
    // word share one colour, so the band shows in both. An empty infoId means a caption without an
    // info button.
    const auto figure = [&](const char *name, const Text &caption, const QString &infoId, const QString &value,
                            const live::TextSource &word, quint32 argb) {
        auto *column = new QVBoxLayout;
        column->setSpacing(1);
        auto *captionRow = new QHBoxLayout;
        captionRow->setSpacing(0);
        captionRow->addWidget(ui::coloredLabel(env, caption, typography::Role::caption, palette::secondary, w));
        if (!infoId.isEmpty())
            captionRow->addWidget(new PhenotypeInfoButton(env, m_context.navigator, infoId, palette::secondary, w));
        captionRow->addStretch(1);
        column->addLayout(captionRow);
        QLabel *v = ui::label(env, value, typography::Role::title, w);
        v->setObjectName(QLatin1StringView(name) + QStringLiteral("Value"));
        ui::setTextColor(v, argb);
        column->addWidget(v);
        QLabel *label = ui::label(env, word, typography::Role::caption, w);
        label->setObjectName(QLatin1StringView(name) + QStringLiteral("Word"));
        label->setWordWrap(true);
        ui::setTextColor(label, argb);
        column->addWidget(label);
        // Words may wrap to a different number of lines, so the stretch takes up the spare height
        // and keeps the captions level across the columns.
        column->addStretch(1);
        layout->addLayout(column, 1);
    };

    if (m_career.ageAtDebut) {
        const Band band = CareerScale::debut(*m_career.ageAtDebut);
        figure("debut", texts::herd::debut, QStringLiteral("debut"),
               QString::number(*m_career.ageAtDebut) + QStringLiteral(" y"), band.label, band.color);
    }
    // The last season has no band to rate it, so its colour is neutral. The word below is the list
    // of years or, without one, the caption's text again. Both branches are wrapped in
    // live::TextSource to give the conditional a single type.
    if (m_career.lastYear) {
        const bool hasYears = m_career.yearsPlayed && !m_career.yearsPlayed->isEmpty();
        figure("lastSeason", texts::herd::lastSeason, QStringLiteral("retirement"), QString::number(*m_career.lastYear),
               hasYears ? live::TextSource(fmt::keepRangesTogether(*m_career.yearsPlayed))
                        : live::TextSource(texts::herd::lastSeason),
               palette::secondary);
    }
    if (m_career.careerConsistency) {
        const Band band = CareerScale::consistency(*m_career.careerConsistency);
        figure("consistency", texts::herd::consistency, {}, fmt::percent(*m_career.careerConsistency, 0), band.label,
               band.color);
    }
    return w;
}

} // namespace sorvane
