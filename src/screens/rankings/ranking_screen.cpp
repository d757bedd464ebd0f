/*
 * Holds the ranking state, a family and a query, and redraws the page from it. A choice in the
 * controls reaches one of the setters, which replaces the query and calls rank(). That gets the
 * entries from m_search, hands them to the list model and brings the controls, the coverage line
 * and the notes into step. retranslate() fills the texts that contain counts or the measure's
 * name; it runs at the end of rank() and on a change of language, where it works from the stored
 * m_counts and m_query without ranking.
 */
#include "screens/rankings/ranking_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/bottom_sheet.h"
#include "controls/item_activation.h"
#include "controls/painted_list.h"
#include "controls/search_field_keys.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "l10n/texts/priority_texts.h"
#include "l10n/texts/rankings_texts.h"
#include "models/number_format.h"
#include "models/ranking_scale.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "screens/rankings/rank_tile_delegate.h"
#include "screens/rankings/rank_tile_menu.h"
#include "screens/rankings/ranking_controls.h"
#include "screens/rankings/ranking_info_sheet.h"
#include "screens/rankings/ranking_labels.h"
#include "screens/rankings/ranking_list_model.h"
#include "screens/rankings/ranking_tile_actions.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvane {

namespace {

QToolButton *titleButton(const UiEnvironment &env, const QIcon &icon, const Text &toolTip, const char *name,
                         QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setIcon(icon);
    button->setIconSize(QSize(22, 22));
    button->setCursor(Qt::PointingHandCursor);
    live::setToolTip(button, env, toolTip);
    return button;
}

} // namespace

// m_search is built from m_ranking, so m_ranking has to stay declared before it in the class:
// members are initialised in the order of declaration, not of this list.
RankingScreen::RankingScreen(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_ranking(context.repository)
    , m_search(m_ranking)
{
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("rankingScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_titleBar = new TitleBar(env, this);
    m_titleBar->setTitle(texts::rankings::title);
    m_titleBar->addStandardActions(context.cart, context.navigator);
    QToolButton *priority = titleButton(env, makeIcon(Icon::helix, palette::qt(palette::muted), 22), texts::priority::title,
                                        "rankingPriorityButton", m_titleBar);
    connect(priority, &QToolButton::clicked, this, &RankingScreen::openPriorityList);
    m_titleBar->addAction(priority);
    QToolButton *info = titleButton(env, makeIcon(Icon::info, palette::qt(palette::muted), 22), texts::rankings::howBuilt,
                                    "rankingInfoButton", m_titleBar);
    connect(info, &QToolButton::clicked, this, &RankingScreen::openInfoSheet);
    m_titleBar->addAction(info);
    layout->addWidget(m_titleBar);

    QWidget *controlsRow = ui::contentRow(this, 12, 0);
    m_controls = new RankingControls(env, context.navigator, controlsRow);
    layout->addWidget(ui::placeInRow(controlsRow, m_controls));

    // Coverage: how many candidates were ranked, and why the others were not.
    QWidget *coverageRow = ui::contentRow(this, 10, 0);
    m_coverage = new QFrame(coverageRow);
    m_coverage->setObjectName(QStringLiteral("rankingCoverage"));
    auto *coverageLine = new QHBoxLayout(m_coverage);
    coverageLine->setContentsMargins(0, 0, 0, 0);
    coverageLine->setSpacing(8);
    m_coverageIcon = ui::iconLabel(env, Icon::info, palette::rankingLowCoverageIcon, 16, m_coverage);
    m_coverageIcon->setObjectName(QStringLiteral("rankingCoverageIcon"));
    // Starts hidden, in step with m_lowCoverageShown being false and the zero margins above.
    // rank() restyles the band when that flag changes, so the starting look has to agree with it.
    m_coverageIcon->hide();
    coverageLine->addWidget(m_coverageIcon, 0, Qt::AlignTop);
    m_coverageText = ui::paragraph(env, QString(), typography::Role::bodySmall, m_coverage);
    m_coverageText->setObjectName(QStringLiteral("rankingCoverageText"));
    coverageLine->addWidget(m_coverageText, 1);
    layout->addWidget(ui::placeInRow(coverageRow, m_coverage));

    m_notesRow = ui::contentRow(this, 6, 0);
    auto *notes = new QWidget(m_notesRow);
    auto *notesColumn = new QVBoxLayout(notes);
    notesColumn->setContentsMargins(0, 0, 0, 0);
    notesColumn->setSpacing(4);
    m_hcpNote = ui::paragraph(env, texts::rankings::tcHcpNote, typography::Role::bodySmall, notes);
    m_hcpNote->setObjectName(QStringLiteral("rankingHcpNote"));
    ui::setMuted(m_hcpNote);
    notesColumn->addWidget(m_hcpNote);
    // Captured by value below, because the note's text source can be called again after the
    // constructor has returned and this local is gone.
    const QString organisation = context.repository.appConfig().organisationShortName;
    m_studWideNote = ui::paragraph(
        env, [organisation](Language l) { return texts::rankings::studWideNote.in(l, organisation); },
        typography::Role::bodySmall, notes);
    m_studWideNote->setObjectName(QStringLiteral("rankingStudWideNote"));
    ui::setMuted(m_studWideNote);
    notesColumn->addWidget(m_studWideNote);
    layout->addWidget(ui::placeInRow(m_notesRow, notes));

    // The model comes before the delegate, so that after a change of language
    // the tiles are renewed before the list is laid out again.
    m_model = new RankingListModel(env, makeRankTileActions(context, m_ranking), this);
    // Collapsed tiles answer for their height without working out their texts,
    // so even thousands of rows are laid out in one pass.
    m_list = paintedList::create(this,
                                 paintedList::Setup(QStringLiteral("rankingList"), paintedList::Rows::atOnce)
                                     .followingPointer()
                                     .withPaddingTop(10));
    m_list->setModel(m_model);
    m_delegate = new RankTileDelegate(*m_model, env, m_list);
    // The view takes ownership of neither model nor delegate: the screen is the model's parent,
    // the list the delegate's.
    m_list->setItemDelegate(m_delegate);
    layout->addWidget(m_list, 1);
    // A key on the current tile does what a tap on its header does: open or close its breakdown.
    itemActivation::onKeys(m_list, [this](const QModelIndex &index) { m_delegate->toggle(index.row()); });
    searchFieldKeys::linkToList(m_controls->searchField(), m_list);
    // The menu key lists the tile's other taps (its profile, the animals of its breakdown).
    itemActivation::onMenuKey(m_list, [this](const QModelIndex &index, const QPoint &where) {
        // popup() returns at once with the menu still open, so nothing here may delete it.
        rankTileMenu(*m_model, index.row(), m_context.locale.language(), this)->popup(where);
    });
    // This row and the list both have stretch 1. rank() shows one of the two at a time, and that
    // one takes the height left over.
    QWidget *emptyRow = ui::contentRow(this, 0, 0);
    m_empty = ui::paragraph(env, QString(), typography::Role::body, emptyRow);
    m_empty->setObjectName(QStringLiteral("rankingEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    ui::setMuted(m_empty);
    layout->addWidget(ui::placeInRow(emptyRow, m_empty), 1);

    connect(m_controls, &RankingControls::familyChosen, this, &RankingScreen::setFamily);
    connect(m_controls, &RankingControls::metricChosen, this, &RankingScreen::setMetric);
    connect(m_controls, &RankingControls::sexChosen, this, &RankingScreen::setSex);
    connect(m_controls, &RankingControls::minimumChosen, this, &RankingScreen::setMinOffspring);
    connect(m_controls, &RankingControls::searchEdited, this, &RankingScreen::setSearchText);

    // Comes after the widgets and the model are made, as rank() writes to them without checking
    // for null. It also gives the controls and the coverage line their first contents.
    rank();
    live::onLanguage(this, env, [this] { retranslate(); });
}

void RankingScreen::setFamily(RankingDomain domain)
{
    // A new family starts at its first measure; sex, minimum n and search stay.
    m_domain = domain;
    // The old measure may belong to another family, so the query's metric has to change together
    // with m_domain. front() needs a family with at least one measure.
    m_query = m_query.copyWith({.metric = RankingRepository::metricsFor(domain).front()});
    rank();
}

// The family follows from the measure, so a measure of another family may be passed; showState()
// then switches the family and refills the measure list.
void RankingScreen::setMetric(RankingMetric metric)
{
    m_domain = infoOf(metric).domain;
    m_query = m_query.copyWith({.metric = metric});
    rank();
}

// The choice stays in the query when a later measure cannot pool the sexes; the controls then show
// sires for a stored both.
void RankingScreen::setSex(ProgenySex sex)
{
    m_query = m_query.copyWith({.progenySex = sex});
    rank();
}

void RankingScreen::setMinOffspring(int minOffspring)
{
    m_query = m_query.copyWith({.minOffspring = minOffspring});
    rank();
}

void RankingScreen::setSearchText(const QString &text)
{
    // Compares the raw text. Going from "lu" to "lu " does rank again, but RankingSearch trims the
    // filter, finds it remembered and reuses its entries.
    if (text == m_query.nameFilter)
        return;
    // The text as typed; the ranking trims and folds case itself.
    m_query = m_query.copyWith({.nameFilter = text});
    rank();
}

void RankingScreen::openPriorityList()
{
    m_context.navigator.pushPage(new GenotypingPriorityScreen(m_context));
}

void RankingScreen::openInfoSheet()
{
    m_context.navigator.showSheet(RankingInfoSheet::inBottomSheet(m_context.env()));
}

void RankingScreen::rank()
{
    // This may answer without building a ranking: after "lu", the filter "lun" is picked out of
    // the entries already found, and going back to "lu" reuses the remembered list. Take the
    // entries from ranked.entries, since those inside the summary have been cleared.
    const RankingSearch::Ranked ranked = m_search.rank(m_query);
    const RankingResult &summary = ranked.summary;
    // Matched by position to the fields of Counts, which are all ints, so a swapped pair would
    // compile and show wrong numbers.
    m_counts = {summary.rankedCount, summary.totalCandidates, summary.noValueCount, summary.belowMinCount};
    const bool empty = ranked.entries->empty();
    m_model->setResult(ranked.entries, summary.basis);
    m_list->scrollToTop();

    // Brings the controls into step with what a setter changed by itself, such as the measure
    // after a new family. Their signals are blocked meanwhile, so this does not lead back here.
    m_controls->showState(m_domain, m_query);
    const RankingScale::CoverageLook look = RankingScale::coverage(summary);
    if (look.low != m_lowCoverageShown) {
        // Restyled only when the band comes or goes, not on every keystroke.
        m_lowCoverageShown = look.low;
        m_coverageIcon->setVisible(look.low);
        m_coverage->layout()->setContentsMargins(look.low ? QMargins(12, 8, 12, 8) : QMargins(0, 0, 0, 0));
        // The selector names the frame because a style sheet also reaches child widgets, and a
        // QLabel is itself a QFrame: a plain QFrame rule would style the icon and the text too.
        // The name has to match the object name set in the constructor.
        m_coverage->setStyleSheet(
            look.low ? QStringLiteral("QFrame#rankingCoverage { background: %1; border-radius: 10px; }")
                           .arg(palette::css(look.ground))
                     : QString());
    }
    m_hcpNote->setVisible(m_query.metric == RankingMetric::tcProgenyMeanHcp);
    m_studWideNote->setVisible(m_domain == RankingDomain::progeny);
    // isHidden() reflects the setVisible() calls just above, whereas isVisible() is also false for
    // a child of a hidden row. With isVisible(), a row once hidden would stay hidden, because a
    // note switched on inside it would still not count as visible.
    m_notesRow->setVisible(!m_hcpNote->isHidden() || !m_studWideNote->isHidden());
    m_list->setVisible(!empty);
    m_empty->parentWidget()->setVisible(empty);
    retranslate();
}

void RankingScreen::retranslate()
{
    const Language language = m_context.locale.language();
    const QString organisation = m_context.repository.appConfig().organisationShortName;
    const QString ranked = fmt::grouped(m_counts.ranked);
    const QString total = fmt::grouped(m_counts.total);
    const QString noValue = fmt::grouped(m_counts.noValue);
    // The excluded part only when the minimum n left someone out.
    m_coverageText->setText(m_counts.belowMin > 0
                                ? texts::rankings::coverageWithExcluded.in(language, ranked, total, organisation,
                                                                           noValue, fmt::grouped(m_counts.belowMin))
                                : texts::rankings::coverage.in(language, ranked, total, organisation, noValue));
    // The text names the measure, so it is renewed for a new measure as well as a new language,
    // even while its row is hidden.
    m_empty->setText(texts::rankings::noValue.in(language, rankingLabels::ofMetric(m_query.metric).in(language)));
}

} // namespace sorvane
