/*
 * Ranks the stored crosses of one chosen animal and shows them as tiles that open for details. The
 * mode, animal, criterion and filter controls lead to setters that update a field and call
 * refreshList(), which passes the animal's candidates, filters() and the criterion to
 * MatingEngine::rank and hands the result to the list model. Candidates are looked up when an
 * animal is picked; criterion, filters and limits then work on that same list. The setters also
 * move their own widget, so a call from code and a click end in the same state, and comparing with
 * the stored field stops the signals from going round. The limits live in the panel's fields alone
 * and are read from there whenever they are needed.
 */
#include "screens/crosses/mating_advisor_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/animal_picker_field.h"
#include "controls/drop_down.h"
#include "controls/flow_layout.h"
#include "controls/info_buttons.h"
#include "controls/item_activation.h"
#include "controls/painted_list.h"
#include "controls/segmented_selector.h"
#include "controls/selectors.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/mating_engine.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "l10n/texts/herd_plan_texts.h"
#include "l10n/texts/herd_texts.h"
#include "models/mating_scale.h"
#include "screens/crosses/advisor/limits_panel.h"
#include "screens/crosses/advisor/mating_list_model.h"
#include "screens/crosses/advisor/mating_tile_delegate.h"
#include "screens/crosses/genotyped_roster.h"
#include "screens/crosses/herd_plan/herd_plan_screen.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvane {

namespace crossTexts = texts::genomicCrosses;

namespace {

// The criteria's drop-down, with the theme's chevron in place of the
// platform's arrow.

} // namespace

// Rosters and cross indexes are built once, before any widget, and picking an animal later only
// looks things up in them. The body creates the panel, model and list before its closing refresh,
// because refreshList() and updateLimitsChip() use them without null checks.
MatingAdvisorScreen::MatingAdvisorScreen(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_mareRoster(genotypedRoster(context.repository, context.repository.loadedMares()))
    , m_stallionRoster(genotypedRoster(context.repository, context.repository.loadedStallions()))
    , m_mareCrosses(context.repository.crosses(), true)
    , m_stallionCrosses(context.repository.crosses(), false)
{
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("matingAdvisorScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(env, this);
    m_titleBar->setTitle(crossTexts::advisorTitle);
    // The season's plan for the whole herd starts from this page's criterion and filters.
    QPushButton *planButton = ui::button(env, texts::herdPlan::planSeason, "outlined", this);
    planButton->setObjectName(QStringLiteral("planSeasonButton"));
    live::setToolTip(planButton, env, texts::herdPlan::planSeasonTip);
    connect(planButton, &QPushButton::clicked, this, &MatingAdvisorScreen::openHerdPlan);
    m_titleBar->addAction(planButton);
    m_titleBar->addStandardActions(context.cart, context.navigator);
    layout->addWidget(m_titleBar);

    // The controls stay above the list while it scrolls.
    QWidget *controlsRow = ui::contentRow(this, 12, 8);
    auto *controls = new QWidget(controlsRow);
    auto *column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_mode = new SegmentedSelector(env, controls);
    m_mode->setObjectName(QStringLiteral("advisorMode"));
    m_mode->setSegments({texts::herd::mare, texts::herd::stallion});
    // Segment 0 is the mare and segment 1 the stallion, in the order given to setSegments;
    // setPickMare relies on the same numbering.
    connect(m_mode, &SegmentedSelector::selectionChanged, this, [this](int index) { setPickMare(index == 0); });
    column->addWidget(m_mode);
    m_picker = new AnimalPickerField(env, context.navigator, crossTexts::selectMare, controls);
    m_picker->setObjectName(QStringLiteral("advisorPicker"));
    m_picker->setItems(rosterNames(m_mareRoster));
    // The picker reports a position in the names it was given, so those names must come from the
    // roster that roster() returns at that moment. setPickMare keeps the two in step by refilling
    // the picker on each change of mode.
    connect(m_picker, &AnimalPickerField::selected, this,
            [this](int index) { selectAnimal(roster().at(std::size_t(index))); });
    column->addWidget(m_picker);
    column->addWidget(sortRow(controls));
    column->addWidget(filterRow(controls));
    m_panel = new LimitsPanel(env, controls);
    // Both the chip's state and the ranking depend on the limits, so an edit updates the two
    // together.
    connect(m_panel, &LimitsPanel::limitsEdited, this, [this] {
        updateLimitsChip();
        refreshList();
    });
    m_panel->hide();
    column->addWidget(m_panel);
    layout->addWidget(ui::placeInRow(controlsRow, controls));

    // The prompt stands a little below the controls, in place of the list.
    m_promptBox = new QWidget(this);
    auto *promptLayout = new QVBoxLayout(m_promptBox);
    promptLayout->setContentsMargins(metrics::pagePadding, 48, metrics::pagePadding, 0);
    m_prompt =
        ui::coloredLabel(env, crossTexts::selectAnimalPrompt, typography::Role::body, palette::secondary, m_promptBox);
    m_prompt->setObjectName(QStringLiteral("advisorPrompt"));
    m_prompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_prompt->setWordWrap(true);
    promptLayout->addWidget(m_prompt);
    promptLayout->addStretch(1);
    layout->addWidget(m_promptBox, 1);

    m_model = new MatingListModel(env, this);
    // Tiles are measured as they come into sight; a long list's scroll bar
    // counts the rest at the mean height of a sample of rows, not at the
    // header's.
    m_list = paintedList::create(this,
                                 paintedList::Setup(QStringLiteral("matingList"), paintedList::Rows::inSight)
                                     .withSampledEstimate()
                                     .followingPointer()
                                     .withPaddingTop(4));
    m_list->setModel(m_model);
    m_delegate = new MatingTileDelegate(*m_model, env, m_list);
    m_list->setItemDelegate(m_delegate);
    // Open details are remembered by candidate name and not by row, because a new ranking can move
    // a candidate to another row. A row without a cross is ignored.
    connect(m_delegate, &MatingTileDelegate::tileClicked, this, [this](int row) {
        if (const CrossResult *cross = m_model->crossAt(row))
            toggleExpanded(candidateName(*cross, m_pickMare));
    });
    // The keyboard takes the same route as a click on a tile.
    itemActivation::onKeys(m_list, [this](const QModelIndex &index) {
        if (const CrossResult *cross = m_model->crossAt(index.row()))
            toggleExpanded(candidateName(*cross, m_pickMare));
    });
    connect(m_delegate, &MatingTileDelegate::helpRequested, this,
            [this](const QString &id) { showPhenotypeInfo(m_context.env(), m_context.navigator, id); });
    layout->addWidget(m_list, 1);

    showSortHelp();
    updateLimitsChip();
    refreshList();
}

QWidget *MatingAdvisorScreen::sortRow(QWidget *parent)
{
    const UiEnvironment env = m_context.env();
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(ui::coloredLabel(env, crossTexts::rankBy, typography::Role::bodySmall, palette::secondary, row));
    m_sort = new DropDown(row);
    m_sort->setObjectName(QStringLiteral("sortCombo"));
    ui::setRole(m_sort, env, typography::Role::bodySmall);
    for (const MatingSortKey key : kAllMatingSortKeys)
        m_sort->addItem(MatingScale::sortLabel(key).in(env.language()));
    // Only the texts are replaced, so the chosen index stays and no new ranking is set off.
    live::onLanguage(m_sort, env, [this] {
        for (int i = 0; i < m_sort->count(); ++i)
            m_sort->setItemText(
                i, MatingScale::sortLabel(kAllMatingSortKeys[std::size_t(i)]).in(m_context.locale.language()));
    });
    // Adding the first item to an empty combo box makes it current and signals that. Connecting
    // after the loop keeps the signal from reaching setSortKey while the panel, model and list
    // don't exist yet. An index of -1, meaning no current item, is taken as the first criterion.
    connect(m_sort, &QComboBox::currentIndexChanged, this,
            [this](int index) { setSortKey(kAllMatingSortKeys[std::size_t(qMax(0, index))]); });
    layout->addWidget(m_sort, 1);
    // One button per criterion is made in the order of kAllMatingSortKeys, and showSortHelp()
    // later shows the one whose position equals the current key's number.
    for (const MatingSortKey key : kAllMatingSortKeys) {
        auto *help = new GlossaryButton(env, m_context.navigator, MatingScale::helpId(key), palette::secondary, 16, row);
        help->setObjectName(QStringLiteral("sortHelp_%1").arg(int(key)));
        live::onTextScale(help, env, [help, env] { help->setIconPixels(env.scaled(16)); });
        layout->addWidget(help);
        m_sortHelp.push_back(help);
    }
    return row;
}

QWidget *MatingAdvisorScreen::filterRow(QWidget *parent)
{
    const UiEnvironment env = m_context.env();
    auto *row = new QWidget(parent);
    auto *flow = new FlowLayout(row, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    m_hideChip = new ToggleChip(env, crossTexts::hideAffectedRisk, row);
    m_hideChip->setObjectName(QStringLiteral("hideAffectedChip"));
    m_hideChip->setChecked(m_hideAffectedRisk);
    connect(m_hideChip, &ToggleChip::toggled, this, &MatingAdvisorScreen::setHideAffectedRisk);
    flow->addWidget(m_hideChip);
    m_priorChip = new ToggleChip(env, crossTexts::onlyWithPriorFoals, row);
    m_priorChip->setObjectName(QStringLiteral("priorFoalsChip"));
    m_priorChip->setChecked(m_onlyWithPriorFoals);
    connect(m_priorChip, &ToggleChip::toggled, this, &MatingAdvisorScreen::setOnlyWithPriorFoals);
    flow->addWidget(m_priorChip);
    m_limitsChip = new LimitsChip(env, row);
    // The click flips the page's own m_panelOpen; setPanelOpen then tells the chip how to look.
    connect(m_limitsChip, &LimitsChip::clicked, this, [this] { setPanelOpen(!m_panelOpen); });
    flow->addWidget(m_limitsChip);
    return row;
}

const std::vector<const Horse *> &MatingAdvisorScreen::roster() const
{
    return m_pickMare ? m_mareRoster : m_stallionRoster;
}

// The selector is set before the comparison, so a call from code moves it too.
void MatingAdvisorScreen::setPickMare(bool pickMare)
{
    m_mode->setSelected(pickMare ? 0 : 1);
    if (pickMare == m_pickMare)
        return;
    // The mode has to change before the picker is refilled, since roster() chooses by it. Animal,
    // candidates and open details belong to the old mode and are dropped, which brings back the
    // prompt.
    m_pickMare = pickMare;
    m_selected = nullptr;
    m_candidates.clear();
    m_expanded.clear();
    m_picker->setItems(rosterNames(roster()));
    m_picker->setPlaceholder(pickMare ? crossTexts::selectMare : crossTexts::selectStallion);
    m_picker->setSelectedLabel(std::nullopt);
    refreshList();
}

// Passing null clears the selection: the candidates become an empty list, the picker loses its
// label and the prompt returns. Picking the same animal again is not skipped; it looks up and
// ranks once more.
void MatingAdvisorScreen::selectAnimal(const Horse *animal)
{
    // The open details stay: they apply to any candidate of the same name.
    m_selected = animal;
    // The candidates change only with the animal or the mode; the ranking is made afresh every time.
    m_candidates = animal ? (m_pickMare ? m_mareCrosses : m_stallionCrosses).candidatesFor(animal->name)
                          : MatingEngine::CrossList();
    m_picker->setSelectedLabel(animal ? std::optional<QString>(animal->name) : std::nullopt);
    refreshList();
}

// The combo box leads and the field follows. If the box stands at 0 and the key's number is 2,
// setCurrentIndex(2) signals, the nested call finds the box in place, stores the key and ranks
// once, and the outer call returns. This needs each key's number to equal its position in
// kAllMatingSortKeys.
void MatingAdvisorScreen::setSortKey(MatingSortKey key)
{
    if (m_sort->currentIndex() != int(key)) {
        m_sort->setCurrentIndex(int(key)); // comes back here through the signal
        return;
    }
    if (key == m_sortKey)
        return;
    m_sortKey = key;
    // The help icon follows the key just chosen, so it is shown after the key is taken.
    showSortHelp();
    refreshList();
}

void MatingAdvisorScreen::showSortHelp()
{
    for (std::size_t i = 0; i < m_sortHelp.size(); ++i)
        m_sortHelp[i]->setVisible(i == std::size_t(m_sortKey));
}

void MatingAdvisorScreen::setHideAffectedRisk(bool hide)
{
    // After a click the chip already has this state; the line matters for calls from code. The
    // comparison below then avoids ranking again for an unchanged filter.
    m_hideChip->setChecked(hide);
    if (hide == m_hideAffectedRisk)
        return;
    m_hideAffectedRisk = hide;
    refreshList();
}

void MatingAdvisorScreen::setOnlyWithPriorFoals(bool only)
{
    m_priorChip->setChecked(only);
    if (only == m_onlyWithPriorFoals)
        return;
    m_onlyWithPriorFoals = only;
    refreshList();
}

// Opening or closing the panel doesn't rank again, because filters() reads the limits whether or
// not the panel is visible: hidden limits stay in force.
void MatingAdvisorScreen::setPanelOpen(bool open)
{
    m_panelOpen = open;
    m_panel->setVisible(open);
    updateLimitsChip();
}

void MatingAdvisorScreen::setLimitText(MatingSortKey key, const QString &text)
{
    m_panel->field(key)->setText(text); // edits rank again through limitsEdited
}

void MatingAdvisorScreen::toggleExpanded(const QString &candidate)
{
    // QSet::remove returns false when the name was absent, so one call both closes an open
    // candidate and detects a closed one. Order and filters are untouched, so the model gets just
    // the new set.
    if (!m_expanded.remove(candidate))
        m_expanded.insert(candidate);
    m_model->setExpanded(m_expanded);
}

MatingFilters MatingAdvisorScreen::filters() const
{
    MatingFilters f;
    f.hideAffectedRisk = m_hideAffectedRisk;
    f.thresholds = m_panel->limits().thresholds;
    f.onlyWithPriorFoals = m_onlyWithPriorFoals;
    return f;
}

void MatingAdvisorScreen::openHerdPlan()
{
    // The plan receives a copy of this page's choices, with the limits as typed texts. Of what is
    // changed there, only the set of unticked mares is stored here, ready for the next opening.
    HerdPlanSettings settings;
    settings.criterion = m_sortKey;
    settings.hideAffectedRisk = m_hideAffectedRisk;
    settings.onlyWithPriorFoals = m_onlyWithPriorFoals;
    settings.limitTexts = m_panel->texts();
    settings.untickedMares = m_planUntickedMares;
    auto *plan = new HerdPlanScreen(m_context, settings);
    connect(plan, &HerdPlanScreen::untickedMaresChanged, this,
            [this](const QSet<QString> &unticked) { m_planUntickedMares = unticked; });
    // Both names are resolved before the page closes, and if either has no genomic record the plan
    // stays open and nothing is emitted. Closing comes before the signal, so whoever simulates the
    // pair finds the plan already gone.
    connect(plan, &HerdPlanScreen::pairChosen, this, [this, plan](const QString &mare, const QString &stallion) {
        const Horse *m = m_context.repository.genomicByName(mare);
        const Horse *s = m_context.repository.genomicByName(stallion);
        if (!m || !s)
            return;
        m_context.navigator.closePage(plan);
        emit simulatePair(m, s);
    });
    m_context.navigator.pushPage(plan);
}

void MatingAdvisorScreen::updateLimitsChip()
{
    const MatingScale::Limits limits = m_panel->limits();
    m_limitsChip->setState(m_panelOpen, limits.anyText, limits.count);
}

void MatingAdvisorScreen::refreshList()
{
    // Prompt and list share the space under the controls, and exactly one of them is shown.
    m_promptBox->setVisible(!m_selected);
    m_list->setVisible(m_selected != nullptr);
    if (!m_selected) {
        // Without an animal the model is emptied as well as hidden, so it keeps no rows of the
        // previous one.
        m_model->setResult({}, m_pickMare, m_sortKey, m_expanded);
        return;
    }
    m_model->setResult(MatingEngine::rank(m_candidates, filters(), m_sortKey), m_pickMare, m_sortKey, m_expanded);
}

} // namespace sorvane
