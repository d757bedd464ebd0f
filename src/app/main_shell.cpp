/*
 * Offers the main screens as pages of a stacked widget, steered by the bar below it. The
 * constructor filters a fixed table by the context and adds an empty page for each destination
 * that remains. Choosing a destination or asking for its screen goes through build(), which swaps
 * the empty page for the real screen once. Keys, destinations, built flags and stack pages share
 * one index, so they must stay the same length and in the same order.
 */
#include "app/main_shell.h"

#include "services/app_context.h"
#include "controls/navigation_bar.h"
#include "data/horse_repository.h"
#include "l10n/texts/shell_texts.h"
#include "screens/animals/animals_screen.h"
#include "screens/crosses/genomic_crosses_screen.h"
#include "screens/glossary/glossary_screen.h"
#include "screens/pedigree/pedigree_shell_screen.h"
#include "screens/rankings/ranking_screen.h"
#include "screens/structure/structure_screen.h"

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
    // Created once and never changed afterwards, so the shell can keep plain pointers to its
    // entries.
    static const std::vector<Destination> table = {
        {QStringLiteral("animals"), texts::shell::ownBreeding, Icon::paw, always,
         [](AppContext &c, QWidget *p) { return new AnimalsScreen(c, p); }},
        {QStringLiteral("genomicCrosses"), texts::shell::genomicCrosses, Icon::swapArrows,
         [](const AppContext &c) { return c.repository.appConfig().hasGenomics; },
         [](AppContext &c, QWidget *p) { return new GenomicCrossesScreen(c, p); }},
        {QStringLiteral("pedigree"), texts::shell::pedigreeCrosses, Icon::tree, always,
         [](AppContext &c, QWidget *p) { return new PedigreeShellScreen(c, p); }},
        {QStringLiteral("rankings"), texts::shell::rankings, Icon::leaderboard, always,
         [](AppContext &c, QWidget *p) { return new RankingScreen(c, p); }},
        {QStringLiteral("structure"), texts::shell::geneticStructure, Icon::scatter,
         [](const AppContext &c) { return c.repository.hasStructure(); },
         [](AppContext &c, QWidget *p) { return new StructureScreen(c, ExportWriter::platformFolders(), p); }},
        {QStringLiteral("glossary"), texts::shell::glossary, Icon::book, always,
         [](AppContext &c, QWidget *p) { return new GlossaryScreen(c, false, p); }},
    };
    return table;
}

QStringList MainShell::destinationKeys(const AppContext &context)
{
    QStringList keys;
    for (const Destination &d : destinationTable()) {
        if (d.condition(context))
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
    m_bar = new NavigationBar(context.env(), this);
    layout->addWidget(m_bar);

    m_keys = destinationKeys(context);
    // Without genomics but with structure data, the indices are animals 0, pedigree 1, rankings 2,
    // structure 3 and glossary 4.
    for (const Destination &d : destinationTable()) {
        if (!m_keys.contains(d.key))
            continue;
        m_destinations.push_back(&d);
        // A stand-in until the screen is first shown or asked for.
        m_stack->addWidget(new QWidget(m_stack));
        m_built.push_back(false);
    }
    std::vector<NavigationBar::Destination> entries;
    for (const Destination *d : m_destinations)
        entries.push_back({d->label, d->icon});
    m_bar->setDestinations(std::move(entries));
    connect(m_bar, &NavigationBar::destinationChosen, this, &MainShell::setSelectedIndex);
    setSelectedIndex(0);
}

// With five destinations an index of 9 becomes 4 and -1 becomes 0. The inner qMax keeps the upper
// bound at 0 when the list is empty.
void MainShell::setSelectedIndex(int index)
{
    // A destination that disappears never leaves an invalid selection.
    m_selected = qBound(0, index, qMax(0, destinationCount() - 1));
    if (destinationCount() > 0) {
        // Built before it is made current, so that the empty page is not the one switched to.
        build(m_selected);
        m_stack->setCurrentIndex(m_selected);
    }
    // The bar is told as well, since a selection can come from the keyboard and not only from the
    // bar.
    m_bar->setSelected(m_selected);
}

// Although const, this may create the screen; use isBuilt() to ask without building.
QWidget *MainShell::screenAt(int index) const
{
    if (index < 0 || index >= destinationCount())
        return nullptr;
    build(index);
    return m_stack->widget(index);
}

bool MainShell::isBuilt(int index) const
{
    return index >= 0 && index < destinationCount() && m_built[std::size_t(index)];
}

void MainShell::build(int index) const
{
    if (m_built[std::size_t(index)])
        return;
    // Set before the screen is created, so a request for the same index from its constructor
    // returns at once and does not build a second one.
    m_built[std::size_t(index)] = true;
    QWidget *standIn = m_stack->widget(index);
    const bool current = m_stack->currentIndex() == index;
    QWidget *screen = m_destinations[std::size_t(index)]->create(m_context, m_stack);
    // Inserting at index pushes the empty page to index + 1 and later pages one further; removing
    // the empty page puts them back in place. If the empty page was current, it stays current
    // after the insertion, so the new screen has to be selected explicitly.
    m_stack->insertWidget(index, screen);
    if (current)
        m_stack->setCurrentIndex(index);
    m_stack->removeWidget(standIn);
    // removeWidget() only takes the page out of the stack and does not delete it.
    delete standIn;
}

} // namespace sorvane
