/*
 * Builds a stack of screens with a navigation bar below it from one static table of destinations.
 * Each row carries a condition on the context and an optional factory. The constructor turns the
 * rows it keeps into screens, in table order, so one index addresses the row, its page and its bar
 * entry. A choice in the bar goes through setSelectedIndex, and a change of language refills the
 * bar without rebuilding the screens.
 */
#include "screens/main_shell.h"

#include "app/app_context.h"
#include "controls/navigation_bar.h"
#include "data/horse_repository.h"
#include "screens/animals_screen.h"
#include "screens/glossary_screen.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace sorvane {

namespace {

bool always(const AppContext &)
{
    return true;
}

} // namespace

const std::vector<MainShell::Destination> &MainShell::destinationTable()
{
    // Built on the first call and constant afterwards, so the pointers to its rows that the
    // constructor keeps stay valid. A row ending in {} has no factory and must not reach the
    // d.create call.
    static const std::vector<Destination> table = {
        {QStringLiteral("animals"), &AppLocalizations::navOwnBreeding, Icon::paw, always,
         [](AppContext &c) { return new AnimalsScreen(c); }},
        {QStringLiteral("genomicCrosses"), &AppLocalizations::navGenomicCrosses, Icon::swapArrows,
         [](const AppContext &c) { return c.repository.appConfig().hasGenomics; }, {}},
        {QStringLiteral("pedigree"), &AppLocalizations::navPedigreeCrosses, Icon::tree, always, {}},
        {QStringLiteral("rankings"), &AppLocalizations::navRankings, Icon::leaderboard, always, {}},
        {QStringLiteral("structure"), &AppLocalizations::navGeneticStructure, Icon::scatter,
         [](const AppContext &c) { return c.repository.appConfig().hasStructure; }, {}},
        {QStringLiteral("glossary"), &AppLocalizations::navGlossary, Icon::book, always,
         [](AppContext &c) { return new GlossaryScreen(c); }},
    };
    return table;
}

QStringList MainShell::destinationKeys(const AppContext &context, bool onlyBuilt)
{
    QStringList keys;
    for (const Destination &d : destinationTable()) {
        // An empty create tests false, so with onlyBuilt set a row without a screen is dropped
        // even when its condition holds.
        if ((d.create || !onlyBuilt) && d.condition(context))
            keys << d.key;
    }
    return keys;
}

MainShell::MainShell(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("mainShell"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);
    m_bar = new NavigationBar(this);
    layout->addWidget(m_bar);

    m_keys = destinationKeys(context);
    for (const Destination &d : destinationTable()) {
        if (!m_keys.contains(d.key))
            continue;
        m_destinations.push_back(&d);
        m_stack->addWidget(d.create(context));
    }
    connect(m_bar, &NavigationBar::destinationChosen, this, &MainShell::setSelectedIndex);
    connect(&context.locale, &LocaleService::changed, this, &MainShell::refreshBar);
    connect(&context.textScale, &TextScaleService::changed, this,
            [this](double scale) { m_bar->setTextScale(scale); });
    m_bar->setTextScale(context.scale());
    refreshBar();
    setSelectedIndex(0);
}

void MainShell::setSelectedIndex(int index)
{
    // A destination that disappears never leaves an invalid selection.
    m_selected = qBound(0, index, qMax(0, destinationCount() - 1));
    // With four destinations an index of 9 has become 3 here; with none it is 0 and the stack has
    // no page to switch to.
    if (destinationCount() > 0)
        m_stack->setCurrentIndex(m_selected);
    m_bar->setSelected(m_selected);
}

QWidget *MainShell::screenAt(int index) const
{
    return m_stack->widget(index);
}

void MainShell::refreshBar()
{
    std::vector<NavigationBar::Destination> entries;
    // label points to a member function of the texts, called here on the current language's
    // object, so the entries are finished strings that must be made again when the language
    // changes.
    for (const Destination *d : m_destinations)
        entries.push_back({(m_context.locale.texts().*(d->label))(), d->icon});
    m_bar->setDestinations(std::move(entries));
    m_bar->setSelected(m_selected);
}

} // namespace sorvane
