/*
 * Builds the page that pairs the ticked mares with stallions and shows the result beside the first
 * choices. A changed input goes through replan(), which starts a run or marks the current one
 * stale. startPlanning() gathers the inputs on the interface thread, launchPlan() works on them in
 * the thread pool, and the watcher's finished signal leads to showPlan(). The list model then
 * holds the plan that the texts, row clicks and export read. The constructor launches the first
 * run before the controls exist and later checks that they agree with it.
 */
#include "screens/crosses/herd_plan/herd_plan_screen.h"

#include "models/name_key.h"
#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/drop_down.h"
#include "controls/export_action.h"
#include "controls/flow_layout.h"
#include "controls/item_activation.h"
#include "controls/painted_list.h"
#include "controls/selectors.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/herd_mating_plan_crosses.h"
#include "data/horse_repository.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "l10n/texts/herd_plan_texts.h"
#include "models/cross_result.h"
#include "models/horse.h"
#include "models/mating_scale.h"
#include "models/pedigree_cross_table.h"
#include "screens/crosses/advisor/limits_panel.h"
#include "screens/crosses/genotyped_roster.h"
#include "screens/crosses/herd_plan/herd_plan_list_model.h"
#include "screens/crosses/herd_plan/herd_plan_row_delegate.h"
#include "screens/crosses/herd_plan/mare_selection_panel.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QComboBox>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPromise>
#include <QPushButton>
#include <QSpinBox>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace sorvane {

namespace {

namespace t = texts::herdPlan;
namespace crossTexts = texts::genomicCrosses;

// The values index the three label arrays and set the grid rows, figure i standing in row i + 1. A
// fifth figure also needs larger arrays and a longer loop in figuresCard().
enum Figure { maresFigure, valueFigure, deltaFFigure, stallionsFigure };

// The criterion's figure of a plan: its total, except for the probabilities,
// whose sum is no percentage: they show their mean per planned mare.
QString criterionFigure(MatingSortKey criterion, const HerdPlanFigures &figures)
{
    // With no planned mare there is no figure to show, and the mean below would divide by zero.
    if (figures.mares == 0)
        return QStringLiteral("—");
    // A total of 160 over 4 mares goes on as 40 for a percentage criterion and as 160 for another
    // one.
    const double value = MatingScale::isPercent(criterion) ? figures.totalValue / figures.mares : figures.totalValue;
    return MatingScale::formatValue(criterion, value);
}

QString meanDeltaFText(const HerdPlanFigures &figures)
{
    // A missing mean shows a dash, so that it cannot be read as a mean of zero.
    return figures.meanDeltaF ? MatingScale::formatValue(MatingSortKey::deltaF, *figures.meanDeltaF)
                              : QStringLiteral("—");
}

} // namespace

HerdPlanScreen::HerdPlanScreen(AppContext &context, const HerdPlanSettings &settings, FolderLookup exportFolders,
                               QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_exportFolders(std::move(exportFolders))
    , m_roster(genotypedRoster(context.repository, context.repository.loadedMares()))
    , m_crosses(context.repository.herdPlanCrosses())
    , m_criterion(settings.criterion)
    , m_hideAffectedRisk(settings.hideAffectedRisk)
    , m_onlyWithPriorFoals(settings.onlyWithPriorFoals)
    , m_hideCappedRelatives(settings.hideCappedRelatives)
{
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("herdPlanScreen"));
    setProperty("page", true);
    // A cap in the settings wins over the even share. Either way the result is at least 1, so a
    // setting of 0 still lets a stallion take one mare.
    m_maxPerStallion = qMax(1, settings.maxMaresPerStallion ? *settings.maxMaresPerStallion
                                                             : evenShareOfStallions(m_crosses, m_roster));
    // The first plan is worked out while the page is being built, from the
    // settings the controls will show.
    m_planWatcher = new QFutureWatcher<PlanOfPage>(this);
    // The limits are read from the settings' texts because the limits panel does not exist yet.
    // filtersWith() takes the rest from the chip flags, which the initialiser list has already
    // set.
    const HerdPlanRequest firstRequest{m_criterion, filtersWith(MatingScale::limits(settings.limitTexts).thresholds),
                                       m_maxPerStallion};
    // The same choice that selectedMares() makes later from the tick boxes, in the same roster
    // order, so that the two lists can be compared at the end of the constructor.
    std::vector<const Horse *> firstMares;
    for (const Horse *mare : m_roster) {
        // The settings hold name keys, not names, so the mare's name has to go through nameKey()
        // before the lookup.
        if (settings.untickedMares.isEmpty() || !settings.untickedMares.contains(nameKey(mare->name)))
            firstMares.push_back(mare);
    }
    // Set before the launch: from here on a changed input marks the run stale instead of starting
    // a second one, and the destructor knows it has to wait.
    m_planning = true;
    launchPlan(firstRequest, firstMares);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(env, this);
    m_titleBar->setTitle(t::title);
    m_titleBar->setBackVisible(true);
    connect(m_titleBar, &TitleBar::backRequested, this, [this] { m_context.navigator.closePage(this); });
    // Nothing to export until the first plan is shown.
    m_export = new ExportAction(env, context.navigator, this);
    m_export->setAvailable(false);
    connect(m_export, &ExportAction::finished, this, &HerdPlanScreen::exportFinished);
    QPushButton *exportButton = m_export->addCsvButton(this);
    connect(exportButton, &QPushButton::clicked, this, &HerdPlanScreen::exportCsv);
    m_titleBar->addAction(exportButton);
    m_titleBar->addStandardActions();
    layout->addWidget(m_titleBar);

    QWidget *controlsRow = ui::contentRow(this, 12, 4);
    auto *controls = new QWidget(controlsRow);
    auto *column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(inputsRow(controls));
    column->addWidget(filterRow(controls));
    QStringList names;
    for (const Horse *mare : m_roster)
        names << mare->name;
    // The panel gets the names in roster order, so row i of the panel and m_roster[i] are the same
    // mare. The loops that call isSelected(i) and setSelected(i) rely on this.
    m_mares = new MareSelectionPanel(env, names, controls);
    m_mares->hide();
    // Done before selectionChanged is connected, so restoring the ticks of an earlier visit
    // neither reports them again nor asks for a plan. With nothing unticked the loop ends at once.
    for (int i = 0; i < int(m_roster.size()) && !settings.untickedMares.isEmpty(); ++i) {
        if (settings.untickedMares.contains(nameKey(m_roster[std::size_t(i)]->name)))
            m_mares->setSelected(i, false);
    }
    // The whole set of unticked mares is sent each time, not the difference. retranslate() is
    // called here as well because replan() may only mark the run stale, and the count on the chip
    // should follow the tick at once.
    connect(m_mares, &MareSelectionPanel::selectionChanged, this, [this] {
        QSet<QString> unticked;
        for (int i = 0; i < int(m_roster.size()); ++i) {
            if (!m_mares->isSelected(i))
                unticked.insert(nameKey(m_roster[std::size_t(i)]->name));
        }
        emit untickedMaresChanged(unticked);
        retranslate();
        replan();
    });
    column->addWidget(m_mares);
    // The fields get their texts before limitsEdited is connected, so filling them does not start
    // a plan.
    m_limits = new LimitsPanel(env, controls);
    for (const MatingSortKey key : kAllMatingSortKeys)
        m_limits->field(key)->setText(settings.limitTexts[std::size_t(key)]);
    connect(m_limits, &LimitsPanel::limitsEdited, this, [this] {
        updateLimitsChip();
        replan();
    });
    m_limits->hide();
    column->addWidget(m_limits);
    column->addWidget(figuresCard());
    // A plan that takes a moment says so in place of the note; a quick one
    // just replaces the figures, without a flash of text.
    m_busyTimer = new QTimer(this);
    // retranslate() reads this timer's state: a run with the timer still active is a quick one so
    // far. A run of 150 ms ends without the computing text, one of 500 ms shows it from about 200
    // ms on.
    m_busyTimer->setSingleShot(true);
    m_busyTimer->setInterval(200);
    connect(m_busyTimer, &QTimer::timeout, this, &HerdPlanScreen::retranslate);
    layout->addWidget(ui::placeInRow(controlsRow, controls));

    // Created before the first retranslate(), which reads its plan even though no run has ended
    // yet.
    m_model = new HerdPlanListModel(env, this);
    m_list = paintedList::create(
        this, paintedList::Setup(QStringLiteral("herdPlanList"), paintedList::Rows::inBatches).inBatchesOf(100));
    m_list->setModel(m_model);
    auto *delegate = new HerdPlanRowDelegate(*m_model, env, m_list);
    m_list->setItemDelegate(delegate);
    // A planned row opens its pair in the cross simulator, by click or by Enter.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { openRow(index.row()); });
    itemActivation::onKeys(m_list, [this](const QModelIndex &index) { openRow(index.row()); });
    m_header = new HerdPlanColumnHeader(env, *delegate, m_list, this);
    layout->addWidget(m_header);
    layout->addWidget(m_list, 1);

    // The run may end before this connection is made, but the signal is not lost: the watcher
    // reports through events, which wait until control is back in the event loop.
    connect(m_planWatcher, &QFutureWatcher<PlanOfPage>::finished, this, [this] {
        // Cleared first, because showPlan() updates the note and the export button from this flag.
        m_planning = false;
        if (m_stale) {
            // Inputs changed meanwhile: this plan is already out of date.
            startPlanning();
            return;
        }
        showPlan(m_planWatcher->result());
    });

    updateLimitsChip();
    live::onLanguage(this, env, [this] { retranslate(); });
    // Should the controls have read the settings otherwise, that plan is out
    // of date when it arrives.
    m_stale = m_limits->limits().thresholds != firstRequest.filters.thresholds || selectedMares() != firstMares;
    // Started before retranslate(), which would otherwise find a run without an active timer and
    // write the computing text at once.
    m_busyTimer->start();
    retranslate();
    updateExportButton();
}

// The wait stands in the destructor's body because the watcher is a child object, which the base
// class deletes afterwards. If the run has ended but its signal is still queued, m_planning is
// still set and the wait returns immediately.
HerdPlanScreen::~HerdPlanScreen()
{
    // The plan reads the repository's crosses: it must end before they might.
    if (m_planning)
        m_planWatcher->waitForFinished();
}

// Both inputs get their starting values before their signals are connected, so building the row
// asks for no plan.
QWidget *HerdPlanScreen::inputsRow(QWidget *parent)
{
    const UiEnvironment env = m_context.env();
    auto *row = new QWidget(parent);
    auto *flow = new FlowLayout(row, 10);
    flow->setContentsMargins(0, 0, 0, 0);

    auto *criterion = new QWidget(row);
    auto *criterionLayout = new QHBoxLayout(criterion);
    criterionLayout->setContentsMargins(0, 0, 0, 0);
    criterionLayout->setSpacing(8);
    criterionLayout->addWidget(
        ui::coloredLabel(env, t::criterion, typography::Role::bodySmall, palette::secondary, criterion));
    m_criterionBox = new DropDown(criterion);
    m_criterionBox->setObjectName(QStringLiteral("criterionCombo"));
    ui::setRole(m_criterionBox, env, typography::Role::bodySmall);
    // The position in the box doubles as the number of the key: int(m_criterion) selects the item,
    // and the slot reads the key back from the array. kAllMatingSortKeys must therefore list the
    // keys in numeric order from 0.
    for (const MatingSortKey key : kAllMatingSortKeys)
        m_criterionBox->addItem(MatingScale::sortLabel(key).in(env.language()));
    m_criterionBox->setCurrentIndex(int(m_criterion));
    // The items are renamed in place. Clearing and refilling the box would change its current
    // index and so report a change of criterion.
    live::onLanguage(m_criterionBox, env, [this, env] {
        for (int i = 0; i < m_criterionBox->count(); ++i)
            m_criterionBox->setItemText(i,
                                        MatingScale::sortLabel(kAllMatingSortKeys[std::size_t(i)]).in(env.language()));
    });
    // A combo box reports -1 when no item is current. qMax turns that into the first key, since -1
    // as a std::size_t would index far outside the array.
    connect(m_criterionBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setCriterion(kAllMatingSortKeys[std::size_t(qMax(0, index))]); });
    criterionLayout->addWidget(m_criterionBox);
    flow->addWidget(criterion);

    auto *maximum = new QWidget(row);
    auto *maximumLayout = new QHBoxLayout(maximum);
    maximumLayout->setContentsMargins(0, 0, 0, 0);
    maximumLayout->setSpacing(8);
    maximumLayout->addWidget(
        ui::coloredLabel(env, t::maxPerStallion, typography::Role::bodySmall, palette::secondary, maximum));
    m_maxBox = new QSpinBox(maximum);
    m_maxBox->setObjectName(QStringLiteral("maxPerStallionSpin"));
    // A cap equal to the roster's size already lets one stallion take all the mares, so a higher
    // one would change nothing. An empty roster still gets the valid range 1 to 1.
    m_maxBox->setRange(1, qMax(1, int(m_roster.size())));
    m_maxBox->setValue(m_maxPerStallion);
    m_maxBox->setAccelerated(true);
    // Typed, stepped with the arrow keys or with the − and + buttons beside it.
    m_maxBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_maxBox->setAlignment(Qt::AlignCenter);
    m_maxBox->setStyleSheet(
        QStringLiteral("QSpinBox { background: %1; border: 1px solid %2; border-radius: 12px; "
                       "padding: 6px 8px; }"
                       "QSpinBox:focus { border-color: %3; }")
            .arg(palette::css(palette::surface), palette::css(palette::outline), palette::css(palette::primary)));
    live::onTextScale(m_maxBox, env, [this, env] { m_maxBox->setFixedWidth(env.scaled(64)); });
    ui::setRole(m_maxBox, env, typography::Role::bodySmall);
    live::setToolTip(m_maxBox, env, t::maxPerStallion);
    // The box reports while the user types, so entering 12 can arrive as 1 and then 12. The second
    // value then finds a run under way and marks it stale.
    connect(m_maxBox, &QSpinBox::valueChanged, this, &HerdPlanScreen::setMaxMaresPerStallion);
    // The helper may capture by reference because it is called only within this function. The
    // slots inside it run later and so copy what they need.
    const auto stepButton = [&](const QString &symbol, const Text &tip, const char *name, int step) {
        QPushButton *button = ui::button(env, symbol, "outlined", maximum);
        button->setObjectName(QLatin1StringView(name));
        live::setToolTip(button, env, tip);
        // The button's own text is a bare sign, so the tip serves as its name for a screen reader
        // and has to follow the language.
        live::onLanguage(button, env, [button, tip, env] { button->setAccessibleName(tip.in(env.language())); });
        // stepBy() stays within the range: at 1 the minus button changes nothing, no valueChanged
        // follows and no plan is started.
        connect(button, &QPushButton::clicked, this, [this, step] { m_maxBox->stepBy(step); });
        maximumLayout->addWidget(button);
    };
    stepButton(QStringLiteral("−"), t::fewerMares, "fewerMaresButton", -1);
    maximumLayout->addWidget(m_maxBox);
    stepButton(QStringLiteral("+"), t::moreMares, "moreMaresButton", 1);
    flow->addWidget(maximum);
    return row;
}

// The filter chips take their state from the settings before toggled is connected, so the page's
// construction does not pass through the setters.
QWidget *HerdPlanScreen::filterRow(QWidget *parent)
{
    const UiEnvironment env = m_context.env();
    auto *row = new QWidget(parent);
    auto *flow = new FlowLayout(row, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    // Created without a text, because it shows counts from the mare panel. retranslate() fills it
    // in once that panel exists.
    m_maresChip = new ToggleChip(env, QString(), row);
    m_maresChip->setObjectName(QStringLiteral("maresChip"));
    // m_mares is still null here and is read when the chip is clicked. isHidden() asks for the
    // panel's own state, whereas isVisible() would also depend on whether the page around it is
    // visible.
    connect(m_maresChip, &ToggleChip::clicked, this, [this] { setMarePanelOpen(m_mares->isHidden()); });
    flow->addWidget(m_maresChip);
    m_hideChip = new ToggleChip(env, crossTexts::hideAffectedRisk, row);
    m_hideChip->setObjectName(QStringLiteral("hideAffectedChip"));
    m_hideChip->setChecked(m_hideAffectedRisk);
    connect(m_hideChip, &ToggleChip::toggled, this, &HerdPlanScreen::setHideAffectedRisk);
    flow->addWidget(m_hideChip);
    m_cappedChip = new ToggleChip(env, t::hideCappedRelatives, row);
    m_cappedChip->setObjectName(QStringLiteral("hideCappedChip"));
    m_cappedChip->setChecked(m_hideCappedRelatives);
    connect(m_cappedChip, &ToggleChip::toggled, this, &HerdPlanScreen::setHideCappedRelatives);
    flow->addWidget(m_cappedChip);
    m_priorChip = new ToggleChip(env, crossTexts::onlyWithPriorFoals, row);
    m_priorChip->setObjectName(QStringLiteral("priorFoalsChip"));
    m_priorChip->setChecked(m_onlyWithPriorFoals);
    connect(m_priorChip, &ToggleChip::toggled, this, &HerdPlanScreen::setOnlyWithPriorFoals);
    flow->addWidget(m_priorChip);
    m_limitsChip = new LimitsChip(env, row);
    connect(m_limitsChip, &LimitsChip::clicked, this, [this] { setLimitsPanelOpen(!m_limitsOpen); });
    flow->addWidget(m_limitsChip);
    return row;
}

// The card is made without a parent and gets one when the constructor adds it to the column.
QWidget *HerdPlanScreen::figuresCard()
{
    const UiEnvironment env = m_context.env();
    QFrame *card = ui::card();
    card->setObjectName(QStringLiteral("herdPlanFigures"));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(metrics::bannerPadding);
    row->setSpacing(24);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    // Row 0 holds the two column titles and leaves column 0 empty above the figures' names.
    grid->addWidget(ui::label(env, t::planColumn, typography::Role::label, card), 0, 1, Qt::AlignRight);
    grid->addWidget(ui::mutedLabel(env, t::firstChoiceColumn, typography::Role::label, card), 0, 2, Qt::AlignRight);
    // The index is a value of Figure and also ends the object names: planFigure1 is the
    // criterion's value, in grid row 2. The texts stay empty until retranslate() fills them.
    for (int i = 0; i < 4; ++i) {
        const std::size_t at = std::size_t(i);
        m_figureLabels[at] = ui::mutedLabel(env, QString(), typography::Role::bodySmall, card);
        m_planFigures[at] = ui::label(env, QString(), typography::Role::body, card);
        ui::setRole(m_planFigures[at], env, typography::Role::body, QFont::DemiBold);
        m_planFigures[at]->setObjectName(QStringLiteral("planFigure%1").arg(i));
        m_firstChoiceFigures[at] = ui::mutedLabel(env, QString(), typography::Role::body, card);
        m_firstChoiceFigures[at]->setObjectName(QStringLiteral("firstChoiceFigure%1").arg(i));
        grid->addWidget(m_figureLabels[at], i + 1, 0);
        grid->addWidget(m_planFigures[at], i + 1, 1, Qt::AlignRight);
        grid->addWidget(m_firstChoiceFigures[at], i + 1, 2, Qt::AlignRight);
    }
    row->addLayout(grid);
    // Why the plan differs from the first choices, beside the figures that show it.
    m_note = ui::paragraph(env, QString(), typography::Role::bodySmall, card);
    m_note->setObjectName(QStringLiteral("herdPlanNote"));
    ui::setMuted(m_note);
    // Keeps the note readable next to the grid; the stretch of 1 then gives it the remaining
    // width.
    m_note->setMinimumWidth(260);
    row->addWidget(m_note, 1, Qt::AlignVCenter);
    return card;
}

// An invalid index arrives as row -1, and a mare without a planned cross has nothing to simulate.
// Both are ignored, as is a row beyond the plan.
void HerdPlanScreen::openRow(int row)
{
    const std::vector<HerdPlanRow> &rows = m_model->plan().rows;
    if (row < 0 || row >= int(rows.size()) || !rows[std::size_t(row)].cross)
        return;
    const CrossResult &cross = *rows[std::size_t(row)].cross;
    emit pairChosen(cross.mare, cross.stallion);
}

// Returns the ticked mares in roster order: with the second of five unticked, entries 0, 2, 3 and
// 4. The pointers belong to the repository's horses, not to copies.
std::vector<const Horse *> HerdPlanScreen::selectedMares() const
{
    std::vector<const Horse *> selected;
    for (int i = 0; i < int(m_roster.size()); ++i) {
        if (m_mares->isSelected(i))
            selected.push_back(m_roster[std::size_t(i)]);
    }
    return selected;
}

MatingFilters HerdPlanScreen::filters() const
{
    return filtersWith(m_limits->limits().thresholds);
}

// Kept apart from filters() so that the constructor can supply limits while there is no panel to
// ask. The map is taken by value and moved into the result.
MatingFilters HerdPlanScreen::filtersWith(QMap<MatingSortKey, double> thresholds) const
{
    MatingFilters f;
    f.hideAffectedRisk = m_hideAffectedRisk;
    f.thresholds = std::move(thresholds);
    f.onlyWithPriorFoals = m_onlyWithPriorFoals;
    f.hideCappedRelatives = m_hideCappedRelatives;
    return f;
}

// A choice by the user arrives with the box already changed and goes straight to the comparison. A
// call from code changes the box first, and the signal's nested call stores the key and plans, so
// either way one change gives one plan.
void HerdPlanScreen::setCriterion(MatingSortKey key)
{
    if (m_criterionBox->currentIndex() != int(key)) {
        m_criterionBox->setCurrentIndex(int(key)); // comes back here through the signal
        return;
    }
    // Reached when the box already shows this key, as after a call with the current criterion;
    // planning again would give nothing new.
    if (key == m_criterion)
        return;
    m_criterion = key;
    replan();
}

void HerdPlanScreen::setMaxMaresPerStallion(int maximum)
{
    // With 8 mares in the roster, 20 is taken as 8 and 0 as 1, so the comparison below works with
    // a value the box can hold.
    maximum = qBound(m_maxBox->minimum(), maximum, m_maxBox->maximum());
    if (m_maxBox->value() != maximum) {
        m_maxBox->setValue(maximum); // comes back here through the signal
        return;
    }
    // Compares with the cap last planned for, not with the box, which has already changed when the
    // signal arrives.
    if (maximum == m_maxPerStallion)
        return;
    m_maxPerStallion = maximum;
    replan();
}

// If setChecked() changes the chip, toggled calls this method again. That inner call stores the
// value and plans; the outer one then finds the value unchanged and returns, so there is one plan
// per change.
void HerdPlanScreen::setHideAffectedRisk(bool hide)
{
    m_hideChip->setChecked(hide);
    if (hide == m_hideAffectedRisk)
        return;
    m_hideAffectedRisk = hide;
    replan();
}

void HerdPlanScreen::setOnlyWithPriorFoals(bool only)
{
    // Keeps the chip in step when the call comes from code. After a click the chip already has
    // this state, and the line does nothing.
    m_priorChip->setChecked(only);
    if (only == m_onlyWithPriorFoals)
        return;
    m_onlyWithPriorFoals = only;
    replan();
}

void HerdPlanScreen::setHideCappedRelatives(bool hide)
{
    m_cappedChip->setChecked(hide);
    // Stops a repeated value, and also the outer call after the chip's signal has already stored
    // it.
    if (hide == m_hideCappedRelatives)
        return;
    m_hideCappedRelatives = hide;
    replan();
}

// The chip is set explicitly so that it matches the panel when the call comes from code too. Its
// slot listens to clicked, which setting the state does not emit, so this does not call itself
// again.
void HerdPlanScreen::setMarePanelOpen(bool open)
{
    m_mares->setVisible(open);
    m_maresChip->setChecked(open);
}

void HerdPlanScreen::setLimitsPanelOpen(bool open)
{
    // Stored before updateLimitsChip(), which passes it on to the chip.
    m_limitsOpen = open;
    m_limits->setVisible(open);
    updateLimitsChip();
}

void HerdPlanScreen::updateLimitsChip()
{
    const MatingScale::Limits limits = m_limits->limits();
    m_limitsChip->setState(m_limitsOpen, limits.anyText, limits.count);
}

// Changes during a run are merged: five of them set the same flag, and when the run ends a single
// new one starts with the inputs as they stand then.
void HerdPlanScreen::replan()
{
    if (m_planning) {
        m_stale = true;
        return;
    }
    startPlanning();
}

void HerdPlanScreen::startPlanning()
{
    // Cleared before the inputs are read below, so a later change counts against this run.
    m_stale = false;
    m_planning = true;
    m_busyTimer->start();
    // The last plan stays in the list and in the figures during the run, as the model is not
    // touched until showPlan().
    retranslate();
    updateExportButton();
    // The controls are read here, on the interface thread; the background task gets values and has
    // no need of the widgets.
    launchPlan(HerdPlanRequest{m_criterion, filters(), m_maxPerStallion}, selectedMares());
}

// Must not be called while a run is under way: the watcher follows one future at a time, and a
// second call would replace the one it still waits for. The guard in replan() sees to this.
void HerdPlanScreen::launchPlan(const HerdPlanRequest &request, const std::vector<const Horse *> &mares)
{
    // The crosses are passed by address, not copied, which is why the destructor waits for the
    // run.
    const HerdPlanCrosses *crosses = &m_crosses;
    // QPromise can be moved but not copied, while a std::function needs a callable that can be
    // copied. The shared pointer meets that and keeps the promise alive until the task has ended.
    auto promise = std::make_shared<QPromise<PlanOfPage>>();
    // Started here and not in the task, so the future counts as running even while the task still
    // waits for a free pool thread.
    promise->start();
    m_planWatcher->setFuture(promise->future());
    // The page itself is not captured, so the task touches none of its members. The mares and the
    // request are copies and cannot change under it.
    QThreadPool::globalInstance()->start([promise, crosses, mares, request] {
        PlanOfPage result{planHerd(buildHerdPlanInput(*crosses, mares, request)), {}};
        // One entry per row in the same order, so entry i belongs to rows[i]. It lets the list
        // tell a mare with no cross on record from one that has crosses but got none in the plan.
        result.hasCrosses.reserve(result.plan.rows.size());
        for (const HerdPlanRow &row : result.plan.rows)
            result.hasCrosses.push_back(crosses->hasMare(nameKey(row.mare)));
        // The result has to be added before finish(), since a finished promise takes no more
        // results.
        promise->addResult(std::move(result));
        promise->finish();
    });
}

void HerdPlanScreen::showPlan(PlanOfPage plan)
{
    m_busyTimer->stop();
    // The model comes first, because retranslate() and updateExportButton() both read the plan
    // from it.
    m_model->setPlan(std::move(plan.plan), std::move(plan.hasCrosses));
    retranslate();
    updateExportButton();
    // Sent last, so that a listener finds the list, the texts and the export button already up to
    // date.
    emit planShown();
}

// Also serves as the refresh after a tick, at the start and end of a run and when the busy timer
// fires, so it has to cope with a model that has no plan yet.
void HerdPlanScreen::retranslate()
{
    const Language language = m_context.locale.language();
    // The criterion is taken from the plan on display, not from m_criterion. During a run the box
    // may already show another one, and the titles must still fit the figures below them.
    const HerdMatingPlan &plan = m_model->plan();
    m_maresChip->setText(
        t::maresSelected.in(language, QString::number(m_mares->selectedCount()), QString::number(m_mares->count())));
    m_header->setValueTitle(MatingScale::shortLabel(plan.criterion));

    const QString shortLabel = MatingScale::shortLabel(plan.criterion);
    m_figureLabels[maresFigure]->setText(t::maresPlanned.in(language));
    m_figureLabels[valueFigure]->setText(
        (MatingScale::isPercent(plan.criterion) ? t::meanOf : t::totalOf).in(language, shortLabel));
    m_figureLabels[deltaFFigure]->setText(t::meanDeltaF.in(language));
    m_figureLabels[stallionsFigure]->setText(t::stallionsUsed.in(language));
    // The plan's own row count, not the panel's count of ticks, which may have moved on since.
    // With 15 rows and 12 mares planned, the text gets 12 and 15.
    const QString selected = QString::number(plan.rows.size());
    const auto fill = [&](std::array<QLabel *, 4> &labels, const HerdPlanFigures &figures) {
        labels[maresFigure]->setText(t::plannedOf.in(language, QString::number(figures.mares), selected));
        labels[valueFigure]->setText(criterionFigure(plan.criterion, figures));
        labels[deltaFFigure]->setText(meanDeltaFText(figures));
        labels[stallionsFigure]->setText(QString::number(figures.stallionsUsed));
    };
    fill(m_planFigures, plan.figures);
    fill(m_firstChoiceFigures, plan.firstChoiceFigures);

    // The order of the cases matters: a run that has outlasted the timer comes first, then an
    // empty selection, then a plan without rows. The number of differing mares is used only after
    // these, when there are rows to compare.
    const int differing = plan.maresAwayFromFirstChoice;
    if (m_planning && !m_busyTimer->isActive())
        m_note->setText(t::computing.in(language));
    else if (m_mares->selectedCount() == 0)
        m_note->setText(t::noMaresSelected.in(language));
    else if (plan.rows.empty())
        m_note->clear(); // the first plan is on its way
    else if (differing == 0)
        m_note->setText(t::sameAsFirstChoice.in(language));
    else
        m_note->setText(t::differsFromFirstChoice.in(language, QString::number(differing)));
    // With ΔF as the criterion its total would repeat the mean ΔF below it.
    const bool showValue = plan.criterion != MatingSortKey::deltaF;
    // The name and both values are hidden together, as they form one row of the grid.
    for (QLabel *label : {m_figureLabels[valueFigure], m_planFigures[valueFigure], m_firstChoiceFigures[valueFigure]})
        label->setVisible(showValue);
}

bool HerdPlanScreen::isExporting() const
{
    return m_export->isRunning();
}

// Depends on m_planning and on the model's plan, so it has to be called after a change to either.
void HerdPlanScreen::updateExportButton()
{
    m_export->setAvailable(!m_planning && !m_model->plan().rows.empty());
}

void HerdPlanScreen::exportCsv()
{
    // The method is public and can be called without the button, so it checks for itself what the
    // button's availability expresses, and also that no export is still running.
    if (m_export->isRunning() || m_planning || m_model->plan().rows.empty())
        return;
    const HerdMatingPlan &plan = m_model->plan();
    m_export->deliver(plan.csv(), plan.exportFileName(), m_exportFolders);
}

} // namespace sorvane
