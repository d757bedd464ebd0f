/*
 * Builds the animals page once in the constructor, then refreshes its list through the setters for
 * search text, sort mode and tab. A setter that accepts its value stores it and calls rebuildList,
 * which asks one of two sorted lists for the matching horses, gives them to the model and shows
 * either the list view or the empty label. Cards report clicks and keys as row numbers, so
 * openProfile looks the horse up in the model's current rows. The child widgets must exist before
 * the first rebuildList, which ends the constructor.
 */
#include "screens/animals/animals_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/accessible_name.h"
#include "controls/info_buttons.h"
#include "controls/item_activation.h"
#include "controls/painted_list.h"
#include "controls/search_field_keys.h"
#include "controls/selectors.h"
#include "controls/sort_button.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "l10n/texts/herd_texts.h"
#include "l10n/texts/shell_texts.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/animals/breed_horse_card_delegate.h"
#include "screens/animals/breed_horse_list_model.h"
#include "screens/animals/sorted_animal_list.h"
#include "screens/glossary/glossary_screen.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvane {

AnimalsScreen::AnimalsScreen(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("animalsScreen"));
    setProperty("page", true);
    const HorseRepository &repository = context.repository;
    // Holds the repository's own pointers in the repository's order; nothing is copied, so both
    // sorted lists refer to the same horse objects.
    std::vector<const BreedHorse *> genotypedHorses;
    for (const BreedHorse *horse : repository.allBreedHorses()) {
        if (repository.genotypedRecordOf(*horse))
            genotypedHorses.push_back(horse);
    }
    // Counted before the vector is moved into the second list below; after the move its size could
    // no longer be relied on.
    m_genotypedCount = int(genotypedHorses.size());
    m_allList = std::make_unique<SortedAnimalList>(repository, repository.allBreedHorses());
    m_genotypedList = std::make_unique<SortedAnimalList>(repository, std::move(genotypedHorses));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(env, this);
    m_titleBar->setTitle(texts::shell::ownBreeding);
    m_titleBar->addStandardActions(context.cart, context.navigator);
    auto *glossary = new QToolButton(this);
    glossary->setObjectName(QStringLiteral("openGlossaryButton"));
    glossary->setIcon(makeIcon(Icon::book, palette::qt(palette::muted), 22));
    glossary->setIconSize(QSize(22, 22));
    glossary->setCursor(Qt::PointingHandCursor);
    live::setToolTip(glossary, env, texts::shell::glossaryTooltip);
    connect(glossary, &QToolButton::clicked, this,
            [this] { m_context.navigator.pushPage(new GlossaryScreen(m_context, true)); });
    m_titleBar->addAction(glossary);
    layout->addWidget(m_titleBar);

    // Search, sort and tabs share the cards' column and stay put while the list scrolls.
    QWidget *controlsRow = ui::contentRow(this);
    auto *controls = new QWidget(controlsRow);
    auto *controlsColumn = new QVBoxLayout(controls);
    controlsColumn->setContentsMargins(0, 0, 0, 0);
    controlsColumn->setSpacing(8);
    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit(controls);
    m_search->setObjectName(QStringLiteral("animalsSearch"));
    m_search->setClearButtonEnabled(true);
    live::nameClearButton(m_search, env);
    m_search->addAction(makeIcon(Icon::search, palette::qt(palette::muted), 16), QLineEdit::LeadingPosition);
    ui::setRole(m_search, env, typography::Role::body);
    live::setPlaceholder(m_search, env, texts::shell::searchByName);
    searchRow->addWidget(m_search, 1);
    m_sort = new SortButton(env, m_mode, controls);
    searchRow->addWidget(m_sort);
    controlsColumn->addLayout(searchRow);
    m_tabs = new TabStrip(env, controls);
    m_tabs->setObjectName(QStringLiteral("animalsTabs"));
    controlsColumn->addWidget(m_tabs);
    layout->addWidget(ui::placeInRow(controlsRow, controls));

    // Created before the delegate, which takes the model by reference.
    m_model = new BreedHorseListModel(context.repository, env, this);
    // Cards are measured as they come into sight; a long list's scroll bar
    // counts the rest at the mean height of a sample of cards.
    m_list = paintedList::create(this,
                                 paintedList::Setup(QStringLiteral("animalsList"), paintedList::Rows::inSight)
                                     .withSampledEstimate()
                                     .followingPointer()
                                     .withPaddingTop(10));
    m_list->setModel(m_model);
    m_delegate = new BreedHorseCardDelegate(*m_model, env, m_list);
    m_list->setItemDelegate(m_delegate);
    layout->addWidget(m_list, 1);
    m_empty = ui::mutedLabel(env, QString(), typography::Role::body, this);
    m_empty->setObjectName(QStringLiteral("animalsEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    // List and label carry the same stretch, and rebuildList shows just one of them, so whichever
    // is visible fills the space under the controls.
    layout->addWidget(m_empty, 1);

    // Connected only after the model, the list and the empty label exist, because these three
    // setters can reach rebuildList, which uses them all.
    connect(m_search, &QLineEdit::textChanged, this, &AnimalsScreen::setQuery);
    connect(m_sort, &SortButton::modeChosen, this, &AnimalsScreen::setMode);
    connect(m_tabs, &TabStrip::currentChanged, this, &AnimalsScreen::setTab);
    connect(m_delegate, &BreedHorseCardDelegate::cardClicked, this, &AnimalsScreen::openProfile);
    itemActivation::onKeys(m_list, [this](const QModelIndex &index) { openProfile(index.row()); });
    searchFieldKeys::linkToList(m_search, m_list);
    connect(m_delegate, &BreedHorseCardDelegate::glossaryLinkClicked, this,
            [this] { showPhenotypeInfo(m_context.env(), m_context.navigator, QStringLiteral("inb_compare")); });
    // The counts ignore the search.
    const int all = int(context.repository.allBreedHorses().size());
    // The tab lambdas copy these numbers. A capture by reference would dangle if a text were asked
    // for again after the constructor returns.
    const int genotyped = m_genotypedCount;
    std::vector<live::TextSource> tabs{[all](Language l) { return texts::herd::allTab.in(l, all); }};
    // Appended second so that its index is 1, the number that setTab, rebuildList and the empty
    // text test for.
    if (genomicTabShown())
        tabs.emplace_back([genotyped](Language l) { return texts::herd::genomicTab.in(l, genotyped); });
    m_tabs->setTabs(std::move(tabs));
    // Reads m_tab when it is called, not when it is created, so a text asked for in another
    // language still matches the open tab.
    live::setText(m_empty, env, [this](Language l) {
        return (m_tab == 1 ? texts::herd::noGenomicAnimalsFound : texts::herd::noHorsesFound).in(l);
    });
    // The first fill; until it runs the model has no rows from here and neither the list nor the
    // label has been hidden.
    rebuildList();
}

// Defined here because the header only forward-declares SortedAnimalList, and unique_ptr needs the
// complete type to delete it.
AnimalsScreen::~AnimalsScreen() = default;

// Follows the configuration, not the count: with genomics on and no genotyped horse the tab still
// appears, counts 0 and leads to the empty label.
bool AnimalsScreen::genomicTabShown() const
{
    return m_context.repository.appConfig().hasGenomics;
}

// Serves callers as well as the search field's own signal. If a caller passes "Bo" while the field
// is empty, setText emits textChanged, which enters this method again; that inner call stores "Bo"
// and rebuilds, and the outer call then stops at the second check. The list is thus rebuilt once,
// and field and m_query agree.
void AnimalsScreen::setQuery(const QString &query)
{
    if (m_search->text() != query)
        m_search->setText(query);
    if (query == m_query)
        return;
    m_query = query;
    rebuildList();
}

void AnimalsScreen::setMode(HorseSortMode mode)
{
    m_mode = mode;
    m_sort->setMode(mode);
    rebuildList();
}

void AnimalsScreen::setTab(int tab)
{
    // Without the genomic tab a request for it is dropped, and the current tab, its list and its
    // rows stay as they are.
    if (tab == 1 && !genomicTabShown())
        return;
    m_tab = tab;
    m_tabs->setCurrent(tab);
    rebuildList();
}

// Must run after each change of query, mode or tab, as the model keeps its old rows until then. A
// tab value other than 1 selects the full list.
void AnimalsScreen::rebuildList()
{
    SortedAnimalList &list = m_tab == 1 ? *m_genotypedList : *m_allList;
    m_model->setRows(list.matching(m_query, m_mode));
    // Read after setRows, so it describes the new rows and not the previous ones.
    const bool empty = m_model->rowCount() == 0;
    // Set again here because a tab change alters the wording without any change of language.
    m_empty->setText(
        (m_tab == 1 ? texts::herd::noGenomicAnimalsFound : texts::herd::noHorsesFound).in(m_context.locale.language()));
    m_list->setVisible(!empty);
    m_empty->setVisible(empty);
}

// Read from the model, so search, sort mode and tab are already applied.
QStringList AnimalsScreen::shownNames() const
{
    QStringList names;
    for (int row = 0; row < m_model->rowCount(); ++row)
        names << m_model->horseAt(row)->name;
    return names;
}

// The row must belong to the model's current rows; after a new search or sort the same number can
// mean another horse.
void AnimalsScreen::openProfile(int row)
{
    // No progenitor card; the breed record decides the sex, so the hint has no effect.
    m_context.navigator.pushPage(
        new AnimalProfileScreen(m_context, profileRecordsOf(m_context.repository, m_model->horseAt(row)), false));
}

} // namespace sorvane
