// The pedigree destination in the screen tour: the pair page empty, with a
// result and with the no-data card; trees of an animal, of a prospective foal,
// of an ancestor, of an animal outside the roster and of a clone; the F
// computed here for a pair the pipeline matrix leaves out, on the prospective
// tree and on the pair page; and a narrow window where the chart scrolls
// sideways.

#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "controls/animal_picker_field.h"
#include "controls/scroll_column.h"
#include "data/horse_repository.h"
#include "models/kinship.h"
#include "models/pedigree_tree_model.h"
#include "screens/pedigree/local_kinship.h"
#include "screens/pedigree/pedigree_cross_screen.h"
#include "screens/pedigree/pedigree_shell_screen.h"
#include "screens/pedigree/pedigree_tree.h"
#include "screens/pedigree/pedigree_tree_screen.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace sorvane::tour {

namespace {

PedigreeShellScreen *openPedigree(SorvaneApp &app, int page)
{
    selectDestination(app, QStringLiteral("pedigree"));
    auto *pedigree = require(app.findChild<PedigreeShellScreen *>(), "the pedigree destination");
    pedigree->setSelectedPage(page);
    return pedigree;
}

// Scrolls the page that holds the chart so that the chart's top shows.
void scrollToChart(QWidget *screen)
{
    QCoreApplication::processEvents();
    auto *tree = screen->findChild<PedigreeTree *>();
    auto *scroll = screen->findChild<ScrollColumn *>();
    if (!tree || !scroll)
        return;
    scroll->widget()->adjustSize();
    QCoreApplication::processEvents();
    const int top = tree->mapTo(scroll->widget(), QPoint(0, 0)).y();
    scroll->verticalScrollBar()->setValue(top - 120);
}

// The first roster animal whose tree has at least five marked crosses and a
// beyond-marker in the last column.
const PedigreeRosterEntry *richTreeAnimal(const PedigreeGraph &graph)
{
    const PedigreeRosterEntry *fallback = nullptr;
    std::size_t most = 0;
    for (auto it = graph.roster().rbegin(); it != graph.roster().rend(); ++it) {
        const TreeModel model = TreeModel::build(graph, {.focal = it->node});
        bool beyond = false;
        for (int slot = TreeModel::kFirstOuterSlot; slot < TreeModel::kSlotCount; ++slot)
            beyond = beyond || !model.beyond(slot).empty();
        if (model.markedNodes().size() == 5 && beyond)
            return &*it;
        if (model.crosses().size() > most) {
            most = model.crosses().size();
            fallback = &*it;
        }
    }
    return fallback;
}

// A clone of the graph, in the roster when one is.
int cloneNode(const PedigreeGraph &graph)
{
    for (const PedigreeRosterEntry &entry : graph.roster()) {
        if (graph.isClone(entry.node))
            return entry.node;
    }
    for (int node = 0; node < graph.n(); ++node) {
        if (graph.isClone(node))
            return node;
    }
    return -1;
}

// An ancestor in the chart of the rich animal that is (or is not) in the roster.
int ancestorOf(const PedigreeGraph &graph, bool inRoster)
{
    const PedigreeRosterEntry *animal = richTreeAnimal(graph);
    if (!animal)
        return -1;
    const auto tree = graph.slotsFor({.focal = animal->node});
    for (int slot = 4; slot < 32; ++slot) {
        const int node = tree[std::size_t(slot)];
        if (node >= 0 && (graph.rosterByNode(node) != nullptr) == inRoster)
            return node;
    }
    return -1;
}

void showRichTree(SorvaneApp &app)
{
    PedigreeShellScreen *shell = openPedigree(app, 1);
    const PedigreeGraph &graph = app.context().repository.pedigreeGraph();
    shell->treePage()->pickAnimal(require(richTreeAnimal(graph), "an animal of the pedigree graph with crosses"));
}

void pushAncestor(SorvaneApp &app, int node, const char *what)
{
    if (node < 0)
        throw ShotFailure(std::string("not found: ") + what);
    app.pushPage(new PedigreeTreeScreen(app.context(), false, node));
}

// Whether the pair has an F computed here that is worth showing: above the
// first band, so that the value wears a colour.
bool computedAboveLow(LocalKinship &kinship, int sire, int dam)
{
    const auto f = kinship.forPair(sire, dam);
    return f && *f->value >= 0.05;
}

// A stallion of the prospective page's list and a mare of the roster outside
// the matrix mares (so the table has no value for the pair) whose foal has a
// computed F; the first with an F from 5 %, else the first with any.
std::pair<const PedigreeRosterEntry *, const PedigreeRosterEntry *> pairOutsideTheMatrix(PedigreeTreeScreen &page,
                                                                                         const HorseRepository &repo)
{
    const PedigreeGraph &graph = repo.pedigreeGraph();
    const PedigreeCrossTable &table = repo.pedigreeTable();
    LocalKinship kinship(graph);
    std::pair<const PedigreeRosterEntry *, const PedigreeRosterEntry *> any{};
    for (const PedigreeRosterEntry *sire : page.stallions()) {
        for (const PedigreeRosterEntry *dam : page.rosterByName()) {
            if (graph.sex(dam->node) != u'F' || (dam->xid && table.hasMareId(*dam->xid)) || dam->node == sire->node)
                continue;
            if (computedAboveLow(kinship, sire->node, dam->node))
                return {sire, dam};
            if (!any.first && kinship.forPair(sire->node, dam->node))
                any = {sire, dam};
        }
    }
    return any;
}

// A mare and a stallion of the breed records that the table does not pair
// and whose foal has a computed F, preferably from 5 %.
std::pair<const BreedHorse *, const BreedHorse *> breedPairOutsideTheMatrix(const HorseRepository &repo)
{
    LocalKinship kinship(repo.pedigreeGraph());
    std::pair<const BreedHorse *, const BreedHorse *> any{};
    for (const BreedHorse *mare : repo.allBreedHorses()) {
        if (!mare->isFemale() || kinship.nodeOf(mare->name) < 0)
            continue;
        for (const BreedHorse *stallion : repo.allBreedHorses()) {
            if (!stallion->isMale() || repo.hasPedigreeCrossFor(stallion->name, mare->name))
                continue;
            const int sire = kinship.nodeOf(stallion->name);
            if (sire < 0)
                continue;
            if (computedAboveLow(kinship, sire, kinship.nodeOf(mare->name)))
                return {mare, stallion};
            if (!any.first && kinship.forPair(sire, kinship.nodeOf(mare->name)))
                any = {mare, stallion};
        }
    }
    return any;
}

} // namespace

std::vector<Shot> pedigreeShots()
{
    std::vector<Shot> shots;
    shots.push_back({QStringLiteral("pedigree_cross_empty"), [](SorvaneApp &app) { openPedigree(app, 0); }});
    shots.push_back({QStringLiteral("pedigree_cross_result"), [](SorvaneApp &app) {
                         PedigreeShellScreen *shell = openPedigree(app, 0);
                         // A pair where one parent has a career under the table's
                         // identifier and the other has none, if there is one.
                         const HorseRepository &repo = app.context().repository;
                         PedigreeCrossScreen *page = shell->crossPage();
                         const auto hasCareer = [&repo](const QString &id) {
                             const CareerStats *c = repo.getCareer(id);
                             return c && (c->ps || c->tcs);
                         };
                         const BreedHorse *bestMare = nullptr;
                         const BreedHorse *bestStallion = nullptr;
                         bool mixed = false;
                         for (const BreedHorse *mare : repo.pedigreeMaresFor()) {
                             for (const BreedHorse *stallion : repo.pedigreeStallionsFor(mare->name)) {
                                 const auto cross = repo.pedigreeCross(stallion->name, mare->name);
                                 if (!cross || (bestMare && mixed))
                                     continue;
                                 if (!bestMare || hasCareer(cross->stallionId) != hasCareer(cross->mareId)) {
                                     bestMare = mare;
                                     bestStallion = stallion;
                                     mixed = hasCareer(cross->stallionId) != hasCareer(cross->mareId);
                                 }
                             }
                         }
                         require(bestMare, "a pair with a pedigree cross value");
                         page->onMareChanged(bestMare);
                         page->onStallionChanged(bestStallion);
                         page->simulate();
                     }});
    shots.push_back({QStringLiteral("pedigree_cross_no_data"), [](SorvaneApp &app) {
                         PedigreeShellScreen *shell = openPedigree(app, 0);
                         const HorseRepository &repo = app.context().repository;
                         // A mare and a stallion of the herd that the table does not pair.
                         const BreedHorse *mare = nullptr;
                         const BreedHorse *stallion = nullptr;
                         for (const BreedHorse *horse : repo.allBreedHorses()) {
                             if (!horse->isFemale() || mare)
                                 continue;
                             for (const BreedHorse *candidate : repo.allBreedHorses()) {
                                 if (candidate->isMale() && !repo.hasPedigreeCrossFor(candidate->name, horse->name)) {
                                     mare = horse;
                                     stallion = candidate;
                                     break;
                                 }
                             }
                         }
                         require(stallion, "a mare and a stallion the pedigree table does not pair");
                         shell->crossPage()->showPair(mare, stallion);
                     }});
    shots.push_back({QStringLiteral("pedigree_cross_mare_picker"), [](SorvaneApp &app) {
                         PedigreeShellScreen *shell = openPedigree(app, 0);
                         require(shell->crossPage()->findChild<AnimalPickerField *>(QStringLiteral("marePicker")),
                                 "the mare picker")
                             ->open();
                     }});
    shots.push_back({QStringLiteral("pedigree_tree_crosses"), showRichTree});
    shots.push_back({QStringLiteral("pedigree_tree_chart"), [](SorvaneApp &app) {
                         showRichTree(app);
                         if (auto *shell = app.findChild<PedigreeShellScreen *>())
                             scrollToChart(shell->treePage());
                     }});
    shots.push_back({QStringLiteral("pedigree_prospective"), [](SorvaneApp &app) {
                         PedigreeShellScreen *shell = openPedigree(app, 2);
                         PedigreeTreeScreen *page = shell->prospectivePage();
                         const auto sires = page->stallions();
                         if (sires.empty())
                             throw ShotFailure("no stallion for a prospective foal");
                         page->pickSire(sires[sires.size() / 2]);
                         const auto dams = page->mares();
                         if (dams.empty())
                             throw ShotFailure("no mare for the chosen stallion");
                         page->pickDam(dams.front());
                         scrollToChart(page);
                     }});
    shots.push_back({QStringLiteral("pedigree_computed_f_tree"), [](SorvaneApp &app) {
                         PedigreeShellScreen *shell = openPedigree(app, 2);
                         PedigreeTreeScreen *page = shell->prospectivePage();
                         const auto [sire, dam] = pairOutsideTheMatrix(*page, app.context().repository);
                         require(sire, "a stallion and a mare outside the matrix with an F computed here");
                         page->pickSire(sire);
                         page->pickDam(dam);
                         require(page->findChild<QWidget *>(QStringLiteral("computedFNote")), "the computed F");
                     }});
    shots.push_back({QStringLiteral("pedigree_computed_f_cross"), [](SorvaneApp &app) {
                         PedigreeShellScreen *shell = openPedigree(app, 0);
                         const auto [mare, stallion] = breedPairOutsideTheMatrix(app.context().repository);
                         require(mare, "a mare and a stallion outside the matrix with an F computed here");
                         shell->crossPage()->showPair(mare, stallion);
                         require(shell->crossPage()->findChild<QWidget *>(QStringLiteral("computedFNote")),
                                 "the computed F");
                     }});
    shots.push_back({QStringLiteral("pedigree_ancestor_page"), [](SorvaneApp &app) {
                         pushAncestor(app, ancestorOf(app.context().repository.pedigreeGraph(), true),
                                      "an ancestor in the roster");
                     }});
    shots.push_back({QStringLiteral("pedigree_not_in_roster"), [](SorvaneApp &app) {
                         pushAncestor(app, ancestorOf(app.context().repository.pedigreeGraph(), false),
                                      "an ancestor outside the roster");
                     }});
    shots.push_back({QStringLiteral("pedigree_clone"), [](SorvaneApp &app) {
                         pushAncestor(app, cloneNode(app.context().repository.pedigreeGraph()), "a clone");
                     }});
    shots.push_back({QStringLiteral("pedigree_narrow_window"), [](SorvaneApp &app) {
                         app.window()->resize(560, 720);
                         QCoreApplication::processEvents();
                         showRichTree(app);
                         if (auto *shell = app.findChild<PedigreeShellScreen *>())
                             scrollToChart(shell->treePage());
                     }});
    return shots;
}

} // namespace sorvane::tour
