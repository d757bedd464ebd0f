/*
 * Puts the structure page together and keeps its widgets in step with one StructureState. Controls
 * write to the state, and its signals lead to the refresh methods, which push colours, points and
 * sizes into the plot. Axes and selection are kept by the screen itself and change through setAxes
 * and select, wherever the request came from. For an empty structure only a notice is built and no
 * state exists, so methods that need one test for it. An export copies the plot's painter and
 * adjusts the copy.
 */
#include "screens/structure/structure_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/bottom_sheet.h"
#include "controls/drop_down.h"
#include "controls/export_action.h"
#include "controls/info_buttons.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "l10n/search_text.h"
#include "l10n/texts/structure_texts.h"
#include "models/breed.h"
#include "models/structure.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/structure/busy_tool_button.h"
#include "screens/structure/level_chip.h"
#include "screens/structure/selection_card.h"
#include "screens/structure/structure_captions.h"
#include "screens/structure/structure_display_sheet.h"
#include "screens/structure/structure_info_sheet.h"
#include "screens/structure/structure_plot.h"
#include "screens/structure/structure_state.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// The size before env.scaled() adapts it to the interface.
constexpr int kActionIcon = 22;

// Fills a drop-down once; its texts are renewed in place after a change of language.
void fillComboBox(DropDown *box, const UiEnvironment &env, int count, std::function<QString(int, Language)> text)
{
    box->setWidthFollowsItems();
    for (int i = 0; i < count; ++i)
        box->addItem(text(i, env.language()), i);
    // Replacing the texts in place keeps the chosen entry, which clearing and refilling would
    // lose. The callback holds its own copy of the text function, so whatever that function refers
    // to must live as long as the box.
    live::onLanguage(box, env, [box, env, count, text] {
        for (int i = 0; i < count; ++i)
            box->setItemText(i, text(i, env.language()));
    });
    live::setFont(box, env, typography::Role::bodySmall);
    box->setCursor(Qt::PointingHandCursor);
}

} // namespace

StructureScreen::StructureScreen(AppContext &context, FolderLookup exportFolders, QWidget *parent)
    : StructureScreen(context, context.repository.structure(), std::move(exportFolders), parent)
{
}

StructureScreen::StructureScreen(AppContext &context, const Structure &structure, FolderLookup exportFolders,
                                 QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_structure(structure)
    , m_exportFolders(std::move(exportFolders))
{
    setObjectName(QStringLiteral("structureScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const UiEnvironment env = context.env();
    m_titleBar = new TitleBar(env, this);
    m_titleBar->setTitle(texts::structure::title);
    layout->addWidget(m_titleBar);
    m_export = new ExportAction(env, context.navigator, this,
                                {&texts::structure::imageSaved, &texts::structure::imageNotSaved});
    connect(m_export, &ExportAction::finished, this, &StructureScreen::exportFinished);

    // With nothing to plot, the constructor ends before the state, the plot and the controls are
    // made.
    if (structure.isEmpty()) {
        m_titleBar->addStandardActions(context.cart, context.navigator);
        buildNoData();
        return;
    }
    m_titleBar->addTitleWidget(
        new GlossaryButton(env, context.navigator, QStringLiteral("pca"), palette::muted, 18, m_titleBar));
    m_titleBar->addStandardActions(context.cart, context.navigator);
    // The state comes first because the title buttons read it for their icons and the controls
    // read its filter. The title buttons then come before the body, which connects the reset
    // button to the plot.
    m_state = new StructureState(structure, this);
    buildTitleActions();
    buildBody();
    connect(m_state, &StructureState::levelsChanged, this, &StructureScreen::refreshLevels);
    connect(m_state, &StructureState::animalsChanged, this, &StructureScreen::refreshAnimals);
    connect(m_state, &StructureState::displayChanged, this, &StructureScreen::refreshDisplay);
    // The signals report only later changes, so the starting state is pushed into the widgets by
    // hand.
    refreshLevels();
    refreshAnimals();
    refreshDisplay();
    // The axis labels are drawn on the plot; they follow the language from here.
    live::onLanguage(m_plot, env, [this] { refreshAxes(); });
}

void StructureScreen::buildNoData()
{
    const UiEnvironment env = m_context.env();
    QWidget *noneRow = ui::contentRow(this, 0, 0);
    QLabel *none = ui::mutedLabel(env, texts::structure::noAnalysis, typography::Role::body, noneRow);
    none->setObjectName(QStringLiteral("structureNoAnalysis"));
    none->setAlignment(Qt::AlignCenter);
    none->setWordWrap(true);
    // The cast holds because the constructor has installed a QVBoxLayout. The equal stretches
    // above and below centre the notice vertically.
    auto *page = static_cast<QVBoxLayout *>(layout());
    page->addStretch(1);
    page->addWidget(ui::placeInRow(noneRow, none));
    page->addStretch(1);
}

QToolButton *StructureScreen::actionButton(Icon icon, const char *name, const Text &tooltip)
{
    const UiEnvironment env = m_context.env();
    // Only the save icon yields a BusyToolButton. The cast in buildTitleActions relies on this, so
    // the two must change together.
    QToolButton *button = icon == Icon::saveImage ? new BusyToolButton(this) : new QToolButton(this);
    button->setObjectName(QLatin1StringView(name));
    button->setCursor(Qt::PointingHandCursor);
    live::setToolTip(button, env, tooltip);
    live::onTextScale(button, env, [this, button, icon, env] {
        const int size = env.scaled(kActionIcon);
        // The names button is filled while names are shown. Reading the state on each call keeps
        // that look after a change of text size; refreshDisplay draws the same icon after a
        // toggle.
        const bool filled = icon == Icon::nameTag && m_state->showNames();
        button->setIcon(makeIcon(icon, palette::qt(palette::onSurface), size, filled));
        button->setIconSize(QSize(size, size));
    });
    m_titleBar->addAction(button);
    return button;
}

void StructureScreen::buildTitleActions()
{
    m_namesButton = actionButton(Icon::nameTag, "namesButton", texts::structure::names);
    // The click changes only the state; the icon and the plot follow in refreshDisplay.
    connect(m_namesButton, &QToolButton::clicked, this, [this] { m_state->setShowNames(!m_state->showNames()); });
    m_resetZoomButton = actionButton(Icon::resetZoom, "resetZoomButton", texts::structure::resetZoom);
    // Hidden until the view departs from its reset position, see updateResetZoom. Its click is
    // connected in buildBody, since the plot does not exist yet.
    m_resetZoomButton->hide();
    QToolButton *display = actionButton(Icon::display, "displayButton", texts::structure::display);
    connect(display, &QToolButton::clicked, this, &StructureScreen::openDisplaySheet);
    m_saveButton =
        static_cast<BusyToolButton *>(actionButton(Icon::saveImage, "saveImageButton", texts::structure::saveImage));
    connect(m_saveButton, &QToolButton::clicked, this, &StructureScreen::exportImage);
    // The button follows the export action itself, so it shows as busy for as long as an export
    // runs, whatever the result.
    connect(m_export, &ExportAction::runningChanged, m_saveButton, &BusyToolButton::setBusy);
    QToolButton *help = actionButton(Icon::help, "howToReadButton", texts::structure::howToRead);
    connect(help, &QToolButton::clicked, this, &StructureScreen::openInfoSheet);
}

void StructureScreen::buildBody()
{
    const UiEnvironment env = m_context.env();
    auto *body = new QVBoxLayout;
    body->setContentsMargins(metrics::pagePadding, 10, metrics::pagePadding, 10);
    body->setSpacing(8);
    static_cast<QVBoxLayout *>(layout())->addLayout(body, 1);

    QLabel *cohort = ui::mutedLabel(
        env, [this](Language l) { return structureCaption::cohortLine(m_structure, l); }, typography::Role::bodySmall,
        this);
    cohort->setObjectName(QStringLiteral("cohortLine"));
    body->addWidget(cohort);

    if (m_structure.flatSpectrum) {
        auto *warning = new QWidget(this);
        warning->setObjectName(QStringLiteral("flatSpectrumWarning"));
        auto *row = new QHBoxLayout(warning);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(ui::iconLabel(env, Icon::warning, palette::caution, 18, warning), 0, Qt::AlignTop);
        QLabel *text = ui::paragraph(
            env, [this](Language l) { return structureCaption::flatSpectrumWarning(m_structure, l); },
            typography::Role::bodySmall, warning);
        text->setObjectName(QStringLiteral("flatSpectrumText"));
        ui::setTextColor(text, palette::caution);
        row->addWidget(text, 1);
        body->addWidget(warning);
    }

    body->addWidget(buildControls());

    m_chipScroll = new QScrollArea(this);
    m_chipScroll->setObjectName(QStringLiteral("levelChips"));
    m_chipScroll->setWidgetResizable(true);
    m_chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipScroll->setFrameShape(QFrame::NoFrame);
    m_chipScroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    body->addWidget(m_chipScroll);

    m_plot = new StructurePlot(env, m_structure, this);
    // The plot is the only row with a stretch factor, so it takes the height that the other rows
    // leave over.
    body->addWidget(m_plot, 1);
    connect(m_plot, &StructurePlot::viewChanged, this, &StructureScreen::updateResetZoom);
    // The plot only reports what was hit. A tap on empty ground arrives as null and clears the
    // selection.
    connect(m_plot, &StructurePlot::pointTapped, this, &StructureScreen::select);
    connect(m_plot, &StructurePlot::openRequested, this, &StructureScreen::openSelectedProfile);
    connect(m_resetZoomButton, &QToolButton::clicked, m_plot, &StructurePlot::resetView);

    m_card = new SelectionCard(env, this);
    body->addWidget(m_card);
    connect(m_card, &SelectionCard::openRequested, this, &StructureScreen::openSelectedProfile);
    connect(m_card, &SelectionCard::closeRequested, this, [this] { select(nullptr); });

    // Starts empty because its numbers depend on the points in the plot; refreshCoverage writes
    // them. The plot must exist before this line is set up.
    m_coverage = ui::mutedLabel(env, QString(), typography::Role::caption, this);
    m_coverage->setObjectName(QStringLiteral("coverageLine"));
    live::onLanguage(m_coverage, env, [this] { refreshCoverage(); });
    body->addWidget(m_coverage);
}

QWidget *StructureScreen::buildControls()
{
    const UiEnvironment env = m_context.env();
    auto *controls = new QWidget(this);
    controls->setObjectName(QStringLiteral("structureControls"));
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    const QStringList keys = m_state->filter().facetKeys();
    auto *facetBox = new DropDown(controls);
    m_facetBox = facetBox;
    m_facetBox->setObjectName(QStringLiteral("facetBox"));
    fillComboBox(facetBox, env, int(keys.size()),
                 [keys](int i, Language l) { return structureCaption::facetLabel(keys.at(i), l); });
    // indexOf gives -1 for a facet that is not in the list, which becomes the first entry.
    m_facetBox->setCurrentIndex(qMax(0, int(keys.indexOf(m_state->filter().facet()))));
    m_facetBox->setVisible(!keys.isEmpty());
    // activated is emitted only for a choice by the user, not for setCurrentIndex, so
    // refreshLevels can move the box without coming back here.
    connect(m_facetBox, &QComboBox::activated, this, [this, keys](int index) {
        if (index >= 0 && index < keys.size())
            m_state->setFacet(keys.at(index));
    });
    row->addWidget(m_facetBox);

    // Axis choosers only when there is a third component to choose.
    if (m_structure.nPCs() > 2) {
        // The text depends on m_advancedAxes at the time it is asked for, so a change of language
        // keeps the right one of the two captions.
        m_axesButton = ui::button(
            env,
            [this](Language l) {
                return (m_advancedAxes ? texts::structure::hideAxes : texts::structure::advancedAxes).in(l);
            },
            "text", controls);
        m_axesButton->setObjectName(QStringLiteral("advancedAxesButton"));
        connect(m_axesButton, &QPushButton::clicked, this, [this] { setAdvancedAxes(!m_advancedAxes); });
        row->addWidget(m_axesButton);

        m_axisChoosers = new QWidget(controls);
        auto *axes = new QHBoxLayout(m_axisChoosers);
        axes->setContentsMargins(0, 0, 0, 0);
        axes->setSpacing(6);
        const auto chooser = [&](const Text &caption, const char *name) {
            axes->addWidget(ui::label(env, caption, typography::Role::label, m_axisChoosers));
            auto *box = new DropDown(m_axisChoosers);
            box->setObjectName(QLatin1StringView(name));
            // A reference to the member, so the callback reads the structure itself without
            // capturing the screen.
            const Structure &structure = m_structure;
            fillComboBox(box, env, structure.nPCs(),
                         [&structure](int i, Language l) { return structureCaption::axisLabel(structure, i, l); });
            axes->addWidget(box);
            return box;
        };
        m_xBox = chooser(texts::structure::xAxis, "xAxisBox");
        axes->addSpacing(6);
        m_yBox = chooser(texts::structure::yAxis, "yAxisBox");
        m_xBox->setCurrentIndex(m_xAxis);
        m_yBox->setCurrentIndex(m_yAxis);
        // Each box passes on the other axis unchanged, and setAxes then writes both back.
        connect(m_xBox, &QComboBox::activated, this, [this](int index) { setAxes(index, m_yAxis); });
        connect(m_yBox, &QComboBox::activated, this, [this](int index) { setAxes(m_xAxis, index); });
        m_axisChoosers->hide();
        row->addWidget(m_axisChoosers);
    }
    row->addStretch(1);

    // Ctrl+F reaches this field: a name typed here selects that animal on the plot, Enter or Down go to the plot.
    m_findField = new QLineEdit(controls);
    m_findField->setObjectName(QStringLiteral("structureFind"));
    m_findField->setClearButtonEnabled(true);
    live::setPlaceholder(m_findField, env, texts::structure::findAnimal);
    m_findField->addAction(makeIcon(Icon::search, palette::qt(palette::muted), 16), QLineEdit::LeadingPosition);
    ui::setRole(m_findField, env, typography::Role::bodySmall);
    m_findField->setMaximumWidth(280);
    // textEdited follows typing but not setText, so filling the field from code would not start a
    // search.
    connect(m_findField, &QLineEdit::textEdited, this, &StructureScreen::findAnimal);
    // Enter leaves the field only when an animal is selected. The plot then has the keyboard,
    // where the arrows step on from that animal and another Enter opens it.
    connect(m_findField, &QLineEdit::returnPressed, this, [this] {
        if (m_selected)
            m_plot->setFocus(Qt::ShortcutFocusReason);
    });
    row->addWidget(m_findField);
    return controls;
}

void StructureScreen::setAdvancedAxes(bool on)
{
    // The button is missing when there are two components or fewer, and then the choosers are
    // missing too.
    if (!m_axesButton || on == m_advancedAxes)
        return;
    m_advancedAxes = on;
    // These are the same captions that the button's own text source gives, so a later change of
    // language agrees with what is set here.
    m_axesButton->setText(
        (on ? texts::structure::hideAxes : texts::structure::advancedAxes).in(m_context.locale.language()));
    m_axisChoosers->setVisible(on);
}

void StructureScreen::setAxes(int xAxis, int yAxis)
{
    if (!m_state)
        return;
    // With 5 components the last index is 4, so a request for 7 becomes 4 and one for -1 becomes
    // 0. The lower limit of 1 keeps the range valid for qBound even if the count were 0.
    const int last = qMax(1, m_structure.nPCs() - 1);
    m_xAxis = qBound(0, xAxis, last);
    m_yAxis = qBound(0, yAxis, last);
    // The boxes exist only with a third component. Writing the index back shows the limited value
    // and, as it does not emit activated, does not call this method again.
    if (m_xBox) {
        m_xBox->setCurrentIndex(m_xAxis);
        m_yBox->setCurrentIndex(m_yAxis);
    }
    refreshAxes();
}

void StructureScreen::refreshAxes()
{
    const Language language = m_context.locale.language();
    // The labels are finished strings, so they must be sent again after a change of language as
    // well as of axes. With the same axes the plot keeps its bounds.
    m_plot->setAxes(m_xAxis, m_yAxis, structureCaption::axisLabel(m_structure, m_xAxis, language),
                    structureCaption::axisLabel(m_structure, m_yAxis, language));
}

void StructureScreen::rebuildChips()
{
    const UiEnvironment env = m_context.env();
    const StructureFilter &filter = m_state->filter();
    // Records the facet these chips belong to, so that refreshLevels can tell when they no longer
    // fit.
    m_chipFacet = filter.facet();
    // The row has no parent while it is filled; setWidget below hands it to the scroll area.
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("levelChipRow"));
    auto *chips = new QHBoxLayout(row);
    chips->setContentsMargins(0, 2, 0, 6);
    chips->setSpacing(8);
    const FacetColors colors = filter.colors();
    for (const QString &key : filter.chipKeys()) {
        // The key for animals without a value is internal, so it gets a translated text. Other
        // keys are shown as they are.
        const live::TextSource text =
            key == FacetColors::noValueKey ? live::TextSource(texts::structure::noData) : live::TextSource(key);
        auto *chip = new LevelChip(env, text, colors.colorOfKey(key), row);
        // refreshLevels reads this property to find out which level a chip stands for, whatever
        // text it shows.
        chip->setProperty("levelKey", key);
        // A chip that is on means a shown level, while the state records hidden ones, hence the
        // negation.
        connect(chip, &LevelChip::toggled, this, [this, key](bool shown) { m_state->setLevelHidden(key, !shown); });
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    // takeWidget gives up ownership of the old row, so it has to be deleted here, and its chips go
    // with it. The first time it returns null, which delete ignores.
    delete m_chipScroll->takeWidget();
    m_chipScroll->setWidget(row);
    m_chipScroll->setVisible(!filter.chipKeys().isEmpty());
    live::onTextScale(m_chipScroll, env, [this] {
        // The row is looked up at the time of the call because a change of facet replaces it. A
        // row that wants 40 pixels gives a fixed height of 50.
        if (QWidget *w = m_chipScroll->widget())
            m_chipScroll->setFixedHeight(w->sizeHint().height() + 10);
    });
}

void StructureScreen::refreshLevels()
{
    const StructureFilter &filter = m_state->filter();
    // Chips are built on the first call and after a change of facet. Hiding a level keeps them and
    // only updates their checks below.
    if (filter.facet() != m_chipFacet || !m_chipScroll->widget())
        rebuildChips();
    for (LevelChip *chip : m_chipScroll->widget()->findChildren<LevelChip *>()) {
        // Without the blocker, setChecked would emit toggled and write the value back into the
        // state that is being read here.
        const QSignalBlocker block(chip);
        chip->setChecked(!filter.isLevelHidden(chip->property("levelKey").toString()));
    }
    const QStringList keys = filter.facetKeys();
    // Brings the drop-down in line when the facet was not chosen there. A facet missing from the
    // list leaves the box alone.
    if (const qsizetype at = keys.indexOf(filter.facet()); at >= 0)
        m_facetBox->setCurrentIndex(int(at));
    m_plot->setColors(filter.colorFunction());
    // Hiding a level or changing the facet can also change which animals are visible, so the
    // points follow the colours.
    refreshAnimals();
}

void StructureScreen::refreshAnimals()
{
    // The points go first because the coverage line counts what the plot holds. The selection is
    // not touched: an animal missing from the new points loses its ring but keeps its card.
    m_plot->setPoints(m_state->filter().visiblePoints());
    refreshCoverage();
}

void StructureScreen::refreshDisplay()
{
    m_plot->setSizes(m_state->pointSize(), m_state->nameSize());
    m_plot->setShowNames(m_state->showNames());
    const int size = m_context.env().scaled(kActionIcon);
    m_namesButton->setIcon(makeIcon(Icon::nameTag, palette::qt(palette::onSurface), size, m_state->showNames()));
}

void StructureScreen::refreshCoverage()
{
    if (!m_state)
        return;
    // The numbers are the animals given to the plot, all points of the structure and the
    // unresolved ones, in the order the text expects. With 150 of 200 points visible the first two
    // are 150 and 200, and zooming in does not lower the 150.
    m_coverage->setText(texts::structure::coverage.in(
        m_context.locale.language(), QString::number(m_plot->painter().drawn.size()),
        QString::number(m_structure.points.size()), QString::number(m_structure.unresolved)));
}

void StructureScreen::updateResetZoom()
{
    m_resetZoomButton->setVisible(!m_plot->view().isReset());
}

void StructureScreen::findAnimal(const QString &query)
{
    // Query and names go through the same normalisation, or they could not be compared. An empty
    // query must stop here, since every name starts with an empty text and the first animal would
    // be selected.
    const QString wanted = normalizeForSearch(query.trimmed());
    if (wanted.isEmpty() || !m_state)
        return;
    // Among the animals on the plot now, a name that starts with the query comes before one that holds it.
    const StructurePoint *holding = nullptr;
    // For "Star", a "Dark Star" met first is only remembered, and a "Starlight" further on still
    // wins. Among equals the first in drawing order is taken. Without a match the earlier
    // selection stays.
    for (const StructurePoint *point : m_plot->painter().drawn) {
        const QString name = normalizeForSearch(point->name);
        if (name.startsWith(wanted)) {
            select(point);
            return;
        }
        if (!holding && name.contains(wanted))
            holding = point;
    }
    if (holding)
        select(holding);
}

// The one place that changes the selection, so that the stored pointer, the ring on the plot and
// the card stay together. Null clears all three. The pointer is kept as it is, so it must point to
// an animal that lives on in the structure.
void StructureScreen::select(const StructurePoint *point)
{
    if (!m_state)
        return;
    m_selected = point;
    m_plot->setSelectedId(point ? std::optional<QString>(point->id) : std::nullopt);
    m_card->setPoint(point);
}

// Serves both Enter on the plot and the card. When the repository knows no breed horse with the
// selected id, no page opens.
void StructureScreen::openSelectedProfile()
{
    if (!m_selected)
        return;
    // Every plotted animal is genotyped: the profile gets its genomic record (and its progenitor card) too, so
    // that it shows the genomic profile and both inbreeding values rather than the breed record alone.
    if (const BreedHorse *horse = m_context.repository.breedHorseById(m_selected->id)) {
        const HorseRepository &repository = m_context.repository;
        m_context.navigator.pushPage(new AnimalProfileScreen(
            m_context, profileRecordsOf(repository, horse, repository.progenitorByName(horse->name)), false));
    }
}

void StructureScreen::openDisplaySheet()
{
    if (!m_state)
        return;
    // The sheet gets the screen's own state, so what it changes there returns through the state's
    // signals.
    m_context.navigator.showSheet(new BottomSheet(new StructureDisplaySheet(m_context.env(), *m_state)));
}

void StructureScreen::openInfoSheet()
{
    m_context.navigator.showSheet(new BottomSheet(new StructureInfoSheet(m_context.env(), m_structure)));
}

StructureExportRequest StructureScreen::exportRequest() const
{
    StructureExportRequest request;
    // Without a state there is no plot to copy, so the caller gets a request with its default
    // values.
    if (!m_state)
        return request;
    const Language language = m_context.locale.language();
    // As on screen, but every animal of the visible levels, the whole plot and no selection.
    request.painter = m_plot->painter();
    // The changes from here on touch only the copied painter, so the plot on screen keeps its
    // points, zoom and selection. The copy still points into the structure, which must therefore
    // stay alive while it is drawn.
    request.painter.drawn = m_state->filter().exportPoints();
    request.painter.view = {};
    request.painter.selectedId.reset();
    // Fonts in the picture then do not depend on the text size set for the interface.
    request.painter.textScale = 1;
    // Texts are resolved in the current language now, so a later switch does not alter a request
    // already made.
    request.title = texts::structure::title.in(language);
    request.lines = {structureCaption::cohortLine(m_structure, language),
                     texts::structure::positionsNotRelatedness.in(language)};
    if (m_structure.flatSpectrum)
        request.warning = structureCaption::flatSpectrumWarning(m_structure, language);
    // The name uses the cohort and the axis names, which take no language, so the same plot gets
    // the same parts whatever the interface language.
    request.fileName =
        ExportWriter::fileName(m_structure.cohortValue, structureCaption::axisName(m_structure, m_xAxis),
                                  structureCaption::axisName(m_structure, m_yAxis));
    request.folders = m_exportFolders;
    return request;
}

bool StructureScreen::isExporting() const
{
    return m_export->isRunning();
}

void StructureScreen::exportImage()
{
    // The request is built inside the callback, so it reflects the screen at the moment the export
    // action calls it.
    if (m_state)
        m_export->start([this] { return startStructureExport(exportRequest()); });
}

} // namespace sorvane
