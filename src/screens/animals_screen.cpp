/*
 * Builds the page that lists the breeding animals under a search field, a sort button and one or
 * two tabs, and keeps the rows in step with them. The current choices live in m_query, m_mode and
 * m_tab; the setters store a new value and then call rebuildList, which filters the tab's animals,
 * has the repository sort them and hands the result to the model. Clicks come back from the
 * delegate as signals carrying a row or a glossary request. A language change goes through
 * retranslate, which ends in the same rebuild.
 */
#include "screens/animals_screen.h"

#include "app/app_context.h"
#include "app/navigator.h"
#include "controls/info_buttons.h"
#include "controls/selectors.h"
#include "controls/sort_button.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "screens/animal_profile_screen.h"
#include "screens/animals/breed_horse_card_delegate.h"
#include "screens/animals/breed_horse_list_model.h"
#include "screens/glossary_screen.h"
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
    setObjectName(QStringLiteral("animalsScreen"));
    setProperty("page", true);
    const HorseRepository &repository = context.repository;
    const bool hasGenomics = repository.appConfig().hasGenomics;
    // Collected once, in the repository's order. The tab count in retranslate and the second tab
    // in rebuildList both read m_genotyped, so it must be filled before the constructor's closing
    // retranslate call.
    for (const BreedHorse *horse : repository.allBreedHorses()) {
        if (cardGenotypedRecord(repository.genomicById(horse->id), hasGenomics))
            m_genotyped.push_back(horse);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(this);
    m_titleBar->addStandardActions(context, true);
    auto *glossary = new QToolButton(this);
    glossary->setObjectName(QStringLiteral("openGlossaryButton"));
    glossary->setIcon(makeIcon(Icon::book, color::qt(color::muted), 22));
    glossary->setIconSize(QSize(22, 22));
    glossary->setCursor(Qt::PointingHandCursor);
    connect(glossary, &QToolButton::clicked, this,
            [this] { m_context.navigator.pushPage(new GlossaryScreen(m_context, true)); });
    m_titleBar->addAction(glossary);
    layout->addWidget(m_titleBar);

    auto *controls = new QWidget(this);
    auto *controlsColumn = new QVBoxLayout(controls);
    controlsColumn->setContentsMargins(16, 12, 16, 0);
    controlsColumn->setSpacing(8);
    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit(controls);
    m_search->setObjectName(QStringLiteral("animalsSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(makeIcon(Icon::search, color::qt(color::muted), 18), QLineEdit::LeadingPosition);
    searchRow->addWidget(m_search, 1);
    m_sort = new SortButton(context, m_mode, controls);
    searchRow->addWidget(m_sort);
    controlsColumn->addLayout(searchRow);
    m_tabs = new TabStrip(context.textScale, controls);
    m_tabs->setObjectName(QStringLiteral("animalsTabs"));
    controlsColumn->addWidget(m_tabs);
    layout->addWidget(controls);

    m_model = new BreedHorseListModel(context, this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("animalsList"));
    m_list->setModel(m_model);
    m_delegate = new BreedHorseCardDelegate(*m_model, context.textScale, m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setResizeMode(QListView::Adjust);
    // Batched layout handles events between batches: with the size of 200 below, 1000 animals are
    // laid out in five steps instead of one that blocks the window.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(200);
    // Without tracking, the viewport would report mouse moves only while a button is held.
    m_list->setMouseTracking(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setSpacing(0);
    m_list->setStyleSheet(QStringLiteral("QListView { padding-top: 10px; }"));
    layout->addWidget(m_list, 1);
    m_empty = ui::mutedLabel(QString(), typography::Role::body, this);
    m_empty->setObjectName(QStringLiteral("animalsEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    // Has the same stretch as the list, because rebuildList shows exactly one of the two and that
    // one takes the free space.
    layout->addWidget(m_empty, 1);

    connect(m_search, &QLineEdit::textChanged, this, &AnimalsScreen::setQuery);
    connect(m_sort, &SortButton::modeChosen, this, &AnimalsScreen::setMode);
    connect(m_tabs, &TabStrip::currentChanged, this, &AnimalsScreen::setTab);
    connect(m_delegate, &BreedHorseCardDelegate::cardClicked, this, &AnimalsScreen::openProfile);
    connect(m_delegate, &BreedHorseCardDelegate::glossaryLinkClicked, this,
            [this] { showPhenotypeInfo(m_context, QStringLiteral("inb_compare")); });
    connect(&context.locale, &LocaleService::changed, this, &AnimalsScreen::retranslate);
    connect(&context.textScale, &TextScaleService::changed, this, [this] {
        // Row heights depend on the text scale, so the old ones are dropped before the list is
        // laid out again.
        m_delegate->invalidateHeights();
        m_list->doItemsLayout();
    });
    // Has to come last: it sets texts on the widgets made above and fills the list for the first
    // time.
    retranslate();
}

bool AnimalsScreen::genomicTabShown() const
{
    return m_context.repository.appConfig().hasGenomics;
}

void AnimalsScreen::retranslate()
{
    m_titleBar->setTitle(m_context.t(u"CRIA PROPIA", u"OWN BREEDING"));
    // The button is not kept in a member, so this name must stay equal to the one set in the
    // constructor.
    if (auto *glossary = findChild<QToolButton *>(QStringLiteral("openGlossaryButton")))
        glossary->setToolTip(m_context.locale.texts().glossaryTooltip());
    m_search->setPlaceholderText(m_context.locale.texts().searchByName());
    // The counts ignore the search.
    QStringList tabs{m_context.t(u"Todos", u"All") + QStringLiteral(" (")
                     + QString::number(m_context.repository.allBreedHorses().size()) + u')'};
    // With 120 animals of which 35 are in m_genotyped, the tabs read "All (120)" and "Genomic
    // (35)". This tab's position, 1, is the number that setTab and rebuildList test for.
    if (genomicTabShown())
        tabs << m_context.t(u"Genómica", u"Genomic") + QStringLiteral(" (") + QString::number(m_genotyped.size()) + u')';
    m_tabs->setTabs(tabs);
    m_model->invalidateCards();
    m_delegate->invalidateHeights();
    // Also renews the message for an empty list, which depends on both the language and the tab.
    rebuildList();
}

void AnimalsScreen::setQuery(const QString &query)
{
    // A query set from code is copied into the field, whose textChanged signal calls this method
    // again. That inner call stores the query and rebuilds; the outer one then finds it unchanged
    // and stops below, so the list is rebuilt once.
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
    // Without genomics there is no second tab, so a request for it leaves the current tab and rows
    // as they are.
    if (tab == 1 && !genomicTabShown())
        return;
    m_tab = tab;
    m_tabs->setCurrent(tab);
    rebuildList();
}

void AnimalsScreen::rebuildList()
{
    const std::vector<const BreedHorse *> &base = m_tab == 1 ? m_genotyped : m_context.repository.allBreedHorses();
    // Typed text as it is: case folded, no trimming, no accent folding.
    const QString needle = m_query.toLower();
    std::vector<const BreedHorse *> matches;
    matches.reserve(base.size());
    for (const BreedHorse *horse : base) {
        // "LU" is lowered to "lu" and finds "Luna" as well as "Pilu"; an empty query skips the
        // comparison and keeps each animal.
        if (needle.isEmpty() || horse->name.toLower().contains(needle))
            matches.push_back(horse);
    }
    m_model->setRows(m_context.repository.sortBreedHorses(std::move(matches), m_mode));
    const bool empty = m_model->rowCount() == 0;
    m_empty->setText(m_tab == 1 ? m_context.t(u"No se encontraron animales genómicos.", u"No genomic animals found.")
                                : m_context.t(u"No se encontraron equinos.", u"No horses found."));
    m_list->setVisible(!empty);
    m_empty->setVisible(empty);
}

// Gives the names as displayed, after the tab, search and sort have been applied.
QStringList AnimalsScreen::shownNames() const
{
    QStringList names;
    for (int row = 0; row < m_model->rowCount(); ++row)
        names << m_model->horseAt(row)->name;
    return names;
}

// The row counts within the model's current filtered and sorted rows, not the repository's list;
// horseAt throws std::out_of_range for a row beyond them.
void AnimalsScreen::openProfile(int row)
{
    // No progenitor card; the breed record decides the sex, so the hint has no effect.
    const RelativeRecords records{m_model->horseAt(row), m_model->genotypedAt(row), nullptr};
    m_context.navigator.pushPage(new AnimalProfileScreen(m_context, records, false));
}

} // namespace sorvane
