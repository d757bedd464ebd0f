/*
 * Shows the results of a herd genetics computation: key figures for a chosen population, a trend
 * chart and a list of main ancestors, with exports of the chart and the tables. The constructor
 * builds the fixed frame, starts the run and leaves a waiting pane up until showFigures finds a
 * result. From then on refresh rebuilds the figures and the ancestor list whenever the population,
 * language or text scale changes, while the year range acts on the chart alone. The methods that
 * need a result get it from figures(), which can be null, and check it first. Exports use the
 * population and years currently selected and leave through deliver.
 */
#include "screens/herd_genetics/herd_genetics_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/export_action.h"
#include "controls/scroll_column.h"
#include "controls/segmented_selector.h"
#include "controls/tap_area.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/herd_genetics_run.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "l10n/texts/herd_genetics_texts.h"
#include "models/herd_genetics_csv.h"
#include "models/number_format.h"
#include "models/pedigree_graph.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/herd_genetics/f_trend_chart.h"
#include "screens/herd_genetics/herd_figure_sheet.h"
#include "screens/pedigree/pedigree_tree_screen.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"
#include "theme/typography.h"

#include <QBuffer>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvane {

namespace hg = texts::herdGenetics;

namespace {

// Indexed by the same number as values and notes in refresh, so the three lists must keep one
// order: fe, fa, ne, then population size.
const HerdFigureInfo kFigureInfo[] = {
    {hg::feCaption, hg::feMeasures, hg::feHealthy, hg::feReliability},
    {hg::faCaption, hg::faMeasures, hg::faHealthy, hg::faReliability},
    {hg::neCaption, hg::neMeasures, hg::neHealthy, hg::neReliability},
    {hg::sizeCaption, hg::sizeMeasures, hg::sizeHealthy, hg::sizeReliability},
};

// A figure that could not be computed shows the placeholder text of the given language.
QString oneDecimal(const std::optional<double> &value, Language language)
{
    return value ? fmt::fixed(*value, 1) : hg::noValue.in(language);
}

} // namespace

HerdGeneticsScreen::HerdGeneticsScreen(AppContext &context, FolderLookup exportFolders, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_exportFolders(std::move(exportFolders))
    , m_run(context.herdGenetics)
{
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("herdGeneticsScreen"));
    setProperty("page", true);
    // A run supplied by the context is used as it is and stays owned elsewhere. Without one the
    // screen creates its own, held by m_ownRun, and m_run is then just a plain pointer to it.
    if (!m_run) {
        m_ownRun = std::make_unique<HerdGeneticsRun>(context.repository);
        m_run = m_ownRun.get();
    }
    // Created before the buttons, because exportButton below registers each of them with it.
    m_export = new ExportAction(env, context.navigator, this);
    connect(m_export, &ExportAction::finished, this, &HerdGeneticsScreen::exportFinished);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto *bar = new TitleBar(env, this);
    bar->setObjectName(QStringLiteral("herdGeneticsTitleBar"));
    bar->setTitle(hg::title);
    bar->setBackVisible(true);
    bar->addStandardActions();
    connect(bar, &TitleBar::backRequested, this, [this] { m_context.navigator.closePage(this); });
    page->addWidget(bar);

    auto *scroll = new ScrollColumn(metrics::contentWidth, this);
    page->addWidget(scroll, 1);
    QWidget *body = scroll->body();
    QVBoxLayout *column = scroll->column();
    column->setSpacing(10);

    // The waiting pane and the content share the column. The content starts hidden, and
    // showFigures swaps the two once there are figures.
    m_waiting = new QWidget(body);
    m_waiting->setObjectName(QStringLiteral("herdGeneticsWaiting"));
    auto *waiting = new QVBoxLayout(m_waiting);
    waiting->setContentsMargins(0, 40, 0, 40);
    m_waitingText = ui::mutedLabel(env, hg::computing, typography::Role::body, m_waiting);
    m_waitingText->setAlignment(Qt::AlignCenter);
    waiting->addWidget(m_waitingText);
    m_progress = new QProgressBar(m_waiting);
    m_progress->setObjectName(QStringLiteral("herdGeneticsProgress"));
    m_progress->setRange(0, 0); // busy: the computation has no steps to count
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(6);
    waiting->addWidget(m_progress);
    column->addWidget(m_waiting);

    m_content = new QWidget(body);
    m_content->setObjectName(QStringLiteral("herdGeneticsContent"));
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(10);
    m_populationSwitch = new SegmentedSelector(env, m_content);
    m_populationSwitch->setObjectName(QStringLiteral("herdPopulationSwitch"));
    // The positions matter: segment 1 is the genotyped herd and segment 0 the recent animals, both
    // in the handler below and in setPopulation.
    m_populationSwitch->setSegments({hg::recentPopulation, hg::genotypedPopulation});
    connect(m_populationSwitch, &SegmentedSelector::selectionChanged, this, [this](int index) {
        setPopulation(index == 1 ? ReferencePopulation::genotypedHerd : ReferencePopulation::recentBreederAnimals);
    });
    content->addWidget(m_populationSwitch);
    // Empty for now; refresh writes the line when the number of members is known.
    m_populationLine = ui::mutedLabel(env, QString(), typography::Role::bodySmall, m_content);
    m_populationLine->setObjectName(QStringLiteral("herdPopulationLine"));
    m_populationLine->setWordWrap(true);
    content->addWidget(m_populationLine);

    QFrame *figures = ui::card(m_content);
    figures->setObjectName(QStringLiteral("herdFiguresCard"));
    // Installed directly on the card, so that refresh can reach the card through parentWidget and
    // create the cells as its children.
    m_figures = new QGridLayout(figures);
    m_figures->setContentsMargins(metrics::cardPadding);
    m_figures->setHorizontalSpacing(16);
    m_figures->setVerticalSpacing(2);
    m_figures->setRowMinimumHeight(3, 0);
    content->addWidget(figures);

    QFrame *trend = ui::card(m_content);
    trend->setObjectName(QStringLiteral("herdTrendCard"));
    auto *trendColumn = new QVBoxLayout(trend);
    trendColumn->setContentsMargins(metrics::cardPadding);
    trendColumn->addWidget(ui::coloredLabel(env, hg::trendHeading, typography::Role::label, palette::accentGold, trend));
    m_rangeSwitch = new SegmentedSelector(env, trend);
    m_rangeSwitch->setObjectName(QStringLiteral("herdYearRangeSwitch"));
    // The positions are the range numbers of setYearRange: 0 for all years, 1 for the last 50 and
    // 2 for the last 20.
    m_rangeSwitch->setSegments({hg::allYears, hg::last50, hg::last20});
    connect(m_rangeSwitch, &SegmentedSelector::selectionChanged, this, &HerdGeneticsScreen::setYearRange);
    trendColumn->addWidget(m_rangeSwitch);
    m_chart = new FTrendChart(env, trend);
    trendColumn->addWidget(m_chart);
    auto *exportRow = new QHBoxLayout();
    exportRow->addStretch(1);
    // Builds one export button, connects it to the given member function and registers it with the
    // shared ExportAction, so all three buttons belong to the same export.
    const auto exportButton = [&](const Text &text, const char *name, void (HerdGeneticsScreen::*action)(),
                                  QWidget *owner, QHBoxLayout *row) {
        QPushButton *button = ui::button(env, text, "outlined", owner);
        button->setObjectName(QLatin1StringView(name));
        button->setIcon(makeIcon(Icon::download, palette::qt(palette::onSurface), 16));
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
        m_export->addButton(button);
    };
    exportButton(hg::exportChart, "herdExportChart", &HerdGeneticsScreen::exportChart, trend, exportRow);
    exportButton(hg::exportTrend, "herdExportTrend", &HerdGeneticsScreen::exportTrend, trend, exportRow);
    trendColumn->addLayout(exportRow);
    content->addWidget(trend);

    QFrame *ancestors = ui::card(m_content);
    ancestors->setObjectName(QStringLiteral("herdAncestorsCard"));
    auto *ancestorsColumn = new QVBoxLayout(ancestors);
    ancestorsColumn->setContentsMargins(metrics::cardPadding);
    ancestorsColumn->addWidget(
        ui::coloredLabel(env, hg::ancestorsHeading, typography::Role::label, palette::accentGold, ancestors));
    // Holds only what refresh creates. It is added to the card's column here, which gives it the
    // parent widget that refresh asks for.
    m_ancestors = new QVBoxLayout();
    m_ancestors->setSpacing(0);
    ancestorsColumn->addLayout(m_ancestors);
    QLabel *note = ui::paragraph(env, hg::ancestorsNote, typography::Role::bodySmall, ancestors);
    ui::setMuted(note);
    ancestorsColumn->addWidget(note);
    auto *tableExportRow = new QHBoxLayout();
    tableExportRow->addStretch(1);
    exportButton(hg::exportAncestors, "herdExportAncestors", &HerdGeneticsScreen::exportAncestors, ancestors,
                 tableExportRow);
    ancestorsColumn->addLayout(tableExportRow);
    content->addWidget(ancestors);
    column->addWidget(m_content);
    column->addStretch(1);
    // Hidden until there are figures, since its labels and lists are still empty.
    m_content->hide();

    // The figure and ancestor rows are built from finished strings and scaled sizes, so a change
    // of language or text scale rebuilds them. Before a result exists refresh returns at once.
    connect(&env.locale(), &LocaleService::changed, this, &HerdGeneticsScreen::refresh);
    connect(&env.textScale(), &TextScaleService::changed, this, &HerdGeneticsScreen::refresh);
    // Connected before start, so that a ready signal sent during that call is not missed. The
    // direct call to showFigures afterwards covers a shared run that had already finished; if the
    // run is still going, it returns without changing anything.
    connect(m_run, &HerdGeneticsRun::ready, this, &HerdGeneticsScreen::showFigures);
    m_run->start();
    showFigures();
}

// Defined here because deleting m_ownRun needs the complete HerdGeneticsRun type, which this file
// includes.
HerdGeneticsScreen::~HerdGeneticsScreen() = default;

bool HerdGeneticsScreen::isExporting() const
{
    return m_export->isRunning();
}

// Null while there is no result, which includes a run that finished without one; showFigures tells
// the two cases apart with isFinished.
const HerdGenetics *HerdGeneticsScreen::figures() const
{
    return m_run->result();
}

void HerdGeneticsScreen::setPopulation(ReferencePopulation population)
{
    m_population = population;
    // Sets the switch as well, so that it agrees with the population when the call comes from code
    // and not from a click.
    m_populationSwitch->setSelected(population == ReferencePopulation::genotypedHerd ? 1 : 0);
    refresh();
}

void HerdGeneticsScreen::setYearRange(int range)
{
    // Numbers outside the three ranges are pulled to the nearest one, so 7 becomes 2. The choice
    // is stored even before figures exist, and showFigures applies it later.
    m_yearRange = qBound(0, range, 2);
    m_rangeSwitch->setSelected(m_yearRange);
    const HerdGenetics *herd = figures();
    // For all years, or while there is no last year to count back from, the chart's filter is
    // removed.
    if (!herd || herd->trend().empty() || m_yearRange == 0) {
        m_chart->setFromYear(std::nullopt);
        return;
    }
    // Counts back from the last year in the data, not from today. The 1 is added because both ends
    // are included: with 2020 as the last year, the 50 year range starts at 1971 and the 20 year
    // range at 2001.
    m_chart->setFromYear(herd->trend().back().year - (m_yearRange == 1 ? 50 : 20) + 1);
}

// Moves the screen from waiting to one of its two outcomes, content or failure message. It can be
// called at any time and more than once, because it reads the state of the run afresh.
void HerdGeneticsScreen::showFigures()
{
    if (!m_run->isFinished())
        return;
    // Finished without a result: the waiting pane stays, with the failure text in place of the
    // progress bar.
    if (!figures()) {
        m_waitingText->setText(m_context.env().text(hg::failed));
        m_progress->hide();
        return;
    }
    m_waiting->hide();
    m_content->show();
    m_chart->setTrend(figures()->trend());
    // Applied again now that the trend is there, since a range chosen earlier had no last year to
    // start from.
    setYearRange(m_yearRange);
    refresh();
}

// Rebuilds everything that depends on the population, the language or the text scale. The chart is
// not touched, because it shows the same trend for either population and follows language and
// scale by itself.
void HerdGeneticsScreen::refresh()
{
    const HerdGenetics *herd = figures();
    if (!herd)
        return;
    const UiEnvironment env = m_context.env();
    const Language language = env.language();
    const FounderAnalysis &a = herd->analysis(m_population);

    // An empty population gets a sentence of its own, with no count or years. The recent
    // population also names its first and last year.
    if (a.members == 0)
        m_populationLine->setText(env.text(hg::emptyPopulation));
    else if (m_population == ReferencePopulation::genotypedHerd)
        m_populationLine->setText(env.text(hg::genotypedLine, a.members));
    else
        m_populationLine->setText(env.text(hg::recentLine, QString::number(a.members),
                                           QString::number(herd->recentFrom().value_or(0)),
                                           QString::number(herd->recentTo().value_or(0))));

    // The old cells are cleared first, as the loop below adds new ones at the same grid positions.
    ui::clearLayout(m_figures);
    QWidget *card = m_figures->parentWidget();
    // The third value needs both the estimate and its standard error; if either is absent the
    // placeholder is shown.
    const QString values[] = {
        oneDecimal(a.fe, language),
        oneDecimal(a.fa, language),
        a.ne && a.neStandardError ? env.text(hg::neValue, fmt::fixed(*a.ne, 1), fmt::fixed(*a.neStandardError, 1))
                                  : hg::noValue.in(language),
        QString::number(a.members),
    };
    // When ancestorsForHalf has no value the second note is an empty string. Its label is still
    // created, so each figure keeps the same three grid rows.
    const QString notes[] = {
        env.text(hg::feNote, a.founders),
        a.ancestorsForHalf ? env.text(hg::faNote, *a.ancestorsForHalf) : QString(),
        env.text(hg::neNote, a.withDeltaF),
        env.text(hg::sizeNote),
    };
    for (int i = 0; i < 4; ++i) {
        // Two figures per line, each taking three grid rows for caption, value and note. Figure 3
        // gets row 3 and column 1, so its caption, value and note are in rows 3, 4 and 5.
        const int row = (i / 2) * 3, col = i % 2;
        auto *captionRow = new QHBoxLayout();
        captionRow->setSpacing(4);
        QLabel *caption = ui::mutedLabel(env, kFigureInfo[i].caption, typography::Role::caption, card);
        captionRow->addWidget(caption);
        auto *info = new QToolButton(card);
        info->setObjectName(QStringLiteral("herdFigureInfo%1").arg(i));
        info->setIcon(makeIcon(Icon::info, palette::qt(palette::muted), 16));
        info->setIconSize(QSize(16, 16));
        info->setCursor(Qt::PointingHandCursor);
        info->setToolTip(env.text(hg::aboutFigure, env.text(kFigureInfo[i].caption)));
        info->setAccessibleName(info->toolTip());
        // Keeps the index by value, as the button outlives the loop. The environment is fetched at
        // the click, so the sheet opens with the settings of that moment.
        connect(info, &QToolButton::clicked, this, [this, i] {
            m_context.navigator.showSheet(HerdFigureSheet::inBottomSheet(m_context.env(), kFigureInfo[i]));
        });
        captionRow->addWidget(info);
        captionRow->addStretch(1);
        m_figures->addLayout(captionRow, row, col);
        QLabel *value = ui::label(env, values[i], typography::Role::figure, card);
        value->setObjectName(QStringLiteral("herdFigureValue%1").arg(i));
        m_figures->addWidget(value, row + 1, col);
        QLabel *note = ui::mutedLabel(env, notes[i], typography::Role::caption, card);
        m_figures->addWidget(note, row + 2, col);
    }

    ui::clearLayout(m_ancestors);
    QWidget *list = m_ancestors->parentWidget();
    // The analysis lists ancestors as node numbers, and the graph turns them into names.
    const PedigreeGraph &graph = m_context.repository.pedigreeGraph();
    auto *header = new QHBoxLayout();
    header->setContentsMargins(0, 6, 0, 4);
    header->addWidget(ui::mutedLabel(env, hg::ancestorColumn, typography::Role::caption, list), 1);
    header->addWidget(ui::mutedLabel(env, hg::shareColumn, typography::Role::caption, list));
    header->addSpacing(16);
    header->addWidget(ui::mutedLabel(env, hg::descendantsColumn, typography::Role::caption, list));
    m_ancestors->addLayout(header);
    // Starts at 0 on each rebuild, so the object name of a row tells its place in the current
    // list.
    int index = 0;
    for (const MarginalAncestor &m : a.mainAncestors) {
        auto *row = new TapArea(list);
        row->setObjectName(QStringLiteral("herdAncestor%1").arg(index++));
        row->setCursor(Qt::PointingHandCursor);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 4, 0, 4);
        QLabel *name = ui::label(env, graph.name(m.node), typography::Role::body, row);
        rowLayout->addWidget(name, 1);
        // The marginal share is a fraction: 0.1234 is shown as 12.34 %.
        QLabel *share =
            ui::label(env, fmt::fixed(100 * m.marginal, 2) + QStringLiteral(" %"), typography::Role::body, row);
        share->setObjectName(QStringLiteral("herdAncestorShare"));
        rowLayout->addWidget(share);
        rowLayout->addSpacing(16);
        QLabel *count = ui::mutedLabel(env, env.text(hg::descendants, m.descendants), typography::Role::body, row);
        count->setMinimumWidth(env.scaled(90));
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rowLayout->addWidget(count);
        // The row is one clickable area made of separate labels, so it gets the ancestor's name
        // for assistive technology.
        row->setAccessibleName(graph.name(m.node));
        // The node number is copied, because m refers to an element of the analysis and the click
        // comes long after this loop.
        connect(row, &TapArea::clicked, this, [this, node = m.node] { openAncestor(node); });
        m_ancestors->addWidget(row);
    }
}

void HerdGeneticsScreen::exportChart()
{
    if (!figures())
        return;
    // The picture is encoded in memory: save writes through the buffer into png, so the buffer has
    // to be open for writing first.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    chartImage().save(&buffer, "PNG");
    deliver(std::move(png), herdGeneticsCsv::chartFileName());
}

void HerdGeneticsScreen::exportTrend()
{
    // Takes the years from the chart and not from the herd, so the table holds the same range as
    // the one on screen.
    if (figures())
        deliver(herdGeneticsCsv::trend(m_chart->shownYears()), herdGeneticsCsv::trendFileName());
}

void HerdGeneticsScreen::exportAncestors()
{
    // The selected population decides both the rows and the file name.
    if (const HerdGenetics *herd = figures()) {
        deliver(herdGeneticsCsv::ancestors(m_context.repository.pedigreeGraph(), herd->analysis(m_population)),
                herdGeneticsCsv::ancestorsFileName(m_population));
    }
}

QImage HerdGeneticsScreen::chartImage() const
{
    // A fixed size, so the picture does not depend on the window. The heading and footer use a
    // text scale of 1.0 for the same reason.
    const QSize size(1600, 900);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels and the chart paints no background, so the whole image is
    // filled first.
    image.fill(palette::qt(palette::background));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Language language = m_context.locale.language();
    p.setFont(typography::font(typography::Role::figure, QFont::DemiBold, 1.0));
    p.setPen(palette::qt(palette::accentGold));
    p.drawText(QRectF(48, 24, size.width() - 96, 48), Qt::AlignLeft | Qt::AlignVCenter, hg::trendHeading.in(language));
    // The chart draws from the origin, so the painter is moved below the heading. The chart area
    // is 1504 by 740 and ends at 828, which leaves a gap before the footer at 844.
    p.translate(48, 88);
    m_chart->render(p, QSize(size.width() - 96, size.height() - 160));
    // Back to image coordinates, or the footer would be shifted by 48 and 88 and fall below the
    // picture.
    p.resetTransform();
    p.setFont(typography::font(typography::Role::pictureText, 1.0));
    p.setPen(palette::qt(palette::muted));
    p.drawText(QRectF(48, size.height() - 56, size.width() - 96, 32), Qt::AlignLeft | Qt::AlignVCenter,
               hg::chartFooter.in(language, QDate::currentDate().toString(Qt::ISODate)));
    return image;
}

// The common way out for all exports: the bytes are moved, not copied, to the ExportAction along
// with the folder lookup given to the constructor.
void HerdGeneticsScreen::deliver(QByteArray bytes, const QString &fileName)
{
    m_export->deliver(std::move(bytes), fileName, m_exportFolders);
}

void HerdGeneticsScreen::openAncestor(int node)
{
    const PedigreeGraph &graph = m_context.repository.pedigreeGraph();
    // The graph knows ancestors by node and the repository search goes by name. An ancestor with
    // records opens its profile; one without any opens the pedigree tree at that node, so each row
    // leads somewhere.
    const RelativeRecords records = findRelative(m_context.repository, graph.name(node));
    if (records.any())
        m_context.navigator.pushPage(new AnimalProfileScreen(m_context, records, graph.sex(node) == u'M'));
    else
        m_context.navigator.pushPage(new PedigreeTreeScreen(m_context, false, node));
}

} // namespace sorvane
