// Tour shots of the herd screens' states that need more than a click: search
// pages with a query, open menus and lists, empty states, chips that only some
// animals carry.

#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "controls/animal_search_page.h"
#include "controls/scroll_column.h"
#include "controls/sort_button.h"
#include "data/asset_store.h"
#include "json/data_error.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "data/sibling_finder.h"
#include "l10n/texts/shell_texts.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/animals/animals_screen.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "screens/profile/progeny_section.h"
#include "screens/profile/siblings_section.h"
#include "tour_shots.h"

#include <QCoreApplication>

#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <memory>

namespace sorvane::tour {

namespace {

// Pushes the profile of the first breed horse that satisfies the condition.
template<class Pred>
AnimalProfileScreen *pushProfile(SorvaneApp &app, Pred pred, const char *what)
{
    // The first match in the order of allBreedHorses() wins, so the same data gives the same
    // picture on each run.
    const HorseRepository &repo = app.context().repository;
    for (const BreedHorse *breed : repo.allBreedHorses()) {
        // The lookup goes by name alone, so the breed and genomic records are then set from this
        // very horse. The predicate and the page thus both see records tied to the animal under
        // test.
        RelativeRecords records = findRelative(repo, breed->name);
        records.breed = breed;
        records.genomic = repo.genomicById(breed->id);
        // The predicate runs only once the records are complete, since some conditions read
        // r.genomic or r.progenitor.
        if (pred(repo, *breed, records)) {
            auto *page = new AnimalProfileScreen(app.context(), records, breed->isMale());
            app.pushPage(page);
            return page;
        }
    }
    // With no match nothing has been pushed, and the shot fails instead of picturing a page
    // without the wanted state. The argument completes the sentence, so callers pass a noun
    // phrase.
    throw ShotFailure(std::string("no animal of the data set has ") + what);
}

// Scrolls the page so that the widget starts near the top of the view.
void scrollTo(AnimalProfileScreen *page, QWidget *widget)
{
    auto *scroll = require(page->findChild<ScrollColumn *>(), "the profile's scroll area");
    // A page that was just pushed may not have its final size yet. It takes its parent's size, and
    // the pending events run so that the layout settles before any position is measured.
    page->resize(page->parentWidget() ? page->parentWidget()->size() : page->size());
    QCoreApplication::processEvents();
    // The content must have its full height first: a scroll bar clamps setValue() to its range,
    // and a range from a shorter layout would stop the scroll too early.
    scroll->widget()->adjustSize();
    // The position is measured in the content's own coordinates, less 60 pixels of margin: a
    // widget at y = 900 scrolls to 840, while one at y = 40 asks for -20 and is clamped to the
    // bar's minimum.
    scroll->verticalScrollBar()->setValue(widget->mapTo(scroll->widget(), QPoint(0, 0)).y() - 60);
}

// The bundle as a build without the genotyping priority list would ship it.
class WithoutPriorityList final : public AssetStore
{
public:
    // Only a reference is kept, so the wrapped store must outlive this object.
    explicit WithoutPriorityList(const AssetStore &store)
        : m_store(store)
    {
    }
    QByteArray read(const QString &relativePath) const override
    {
        // The test looks at the end of the path, so the list is refused whatever folder it is
        // asked for in. It throws instead of returning empty bytes, which a reader could take for
        // a damaged file. All other paths go through to the wrapped store.
        if (relativePath.endsWith(u"genotyping_priority.json"))
            throw DataFormatError(QStringLiteral("asset \"") + relativePath
                                  + QStringLiteral("\" is not in the bundle"));
        return m_store.read(relativePath);
    }

private:
    const AssetStore &m_store;
};

} // namespace

// Building the list runs none of the shots: each entry pairs a name with a function that puts a
// given app into the state to picture.
std::vector<Shot> herdShots()
{
    std::vector<Shot> shots;
    shots.push_back({QStringLiteral("search_page_query"), [](SorvaneApp &app) {
                         QStringList names;
                         for (const Horse &horse : app.context().repository.horses())
                             names << horse.name;
                         auto *page = new AnimalSearchPage(app.context().env(), texts::shell::searchByName, names);
                         app.pushPage(page);
                         // The text is set after the push, so the query reaches a page that is
                         // already on the stack.
                         page->searchField()->setText(QStringLiteral("ar"));
                     }});
    shots.push_back({QStringLiteral("animals_sort_menu_open"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("animals"));
                         auto *button = require(app.findChild<SortButton *>(), "the sort button");
                         button->click();
                     }});
    shots.push_back(
        {QStringLiteral("animals_empty"), [](SorvaneApp &app) {
             selectDestination(app, QStringLiteral("animals"));
             // The query is a string that no animal is expected to match, which leaves the list
             // with nothing to show.
             require(app.findChild<AnimalsScreen *>(), "the animals screen")->setQuery(QStringLiteral("zzzz"));
         }});
    shots.push_back({QStringLiteral("glossary_empty"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("glossary"));
                         require(app.findChild<QLineEdit *>(QStringLiteral("glossarySearch")), "the glossary search")
                             ->setText(QStringLiteral("zzzz"));
                     }});
    shots.push_back({QStringLiteral("profile_full_siblings_tc"), [](SorvaneApp &app) {
                         // Full siblings with a Triple Crown career among them, and the half siblings opened.
                         AnimalProfileScreen *page = pushProfile(
                             app,
                             [](const HorseRepository &repo, const BreedHorse &breed, const RelativeRecords &) {
                                 // Siblings are worked out over the whole breed from the
                                 // candidate's name, sire and dam, so this condition needs no
                                 // relative records.
                                 const Siblings s =
                                     findSiblings(repo.allBreedHorses(), breed.name, breed.sire, breed.dam);
                                 bool tc = false;
                                 for (const SiblingEntry &e : s.full)
                                     tc = tc || e.career().tcEver;
                                 // Both parts must hold: one full sibling with tcEver is enough,
                                 // but eight half siblings are too few and nine pass.
                                 return tc && s.half.size() > 8;
                             },
                             "full siblings with a Triple Crown career and more than eight half siblings");
                         auto *section = require(page->findChild<SiblingsSection *>(), "the siblings section");
                         // Opening the section changes the height of the content, so it comes
                         // before the scroll, which measures positions and range.
                         section->setExpanded(true);
                         scrollTo(page, section);
                     }});
    shots.push_back({QStringLiteral("profile_progeny_open"), [](SorvaneApp &app) {
                         AnimalProfileScreen *page = pushProfile(
                             app,
                             [](const HorseRepository &, const BreedHorse &, const RelativeRecords &r) {
                                 // The progenitor record may be null and is tested first. Twelve
                                 // offspring fail the condition, thirteen pass.
                                 return r.progenitor && r.progenitor->offspring.size() > 12;
                             },
                             "more than twelve notable offspring");
                         auto *section = require(page->findChild<ProgenySection *>(), "the progeny section");
                         section->setExpanded(true);
                         scrollTo(page, section);
                     }});
    shots.push_back({QStringLiteral("profile_tcs_few_matches"), [](SorvaneApp &app) {
                         // The career with a Triple Crown Score resting on few matches.
                         pushProfile(
                             app,
                             [](const HorseRepository &repo, const BreedHorse &breed, const RelativeRecords &r) {
                                 // The career is looked up with the genomic record that
                                 // pushProfile() filled in just before calling this condition.
                                 const CareerStats &c = repo.careerFor(breed, r.genomic);
                                 return c.tcs && c.tcsFewMatches && c.ps;
                             },
                             "a Triple Crown Score on few matches");
                     }});
    shots.push_back({QStringLiteral("genotyping_priority_not_included"), [](SorvaneApp &app) {
                         // A second repository over the same files, less the list; it lives until the tour ends.
                         static std::unique_ptr<HorseRepository> repository;
                         // These objects are static because the pushed screen is still in use
                         // after this function returns, and the context it was given refers to the
                         // store and the repository.
                         static std::shared_ptr<WithoutPriorityList> store;
                         static std::unique_ptr<AppContext> context;
                         AppContext &shown = app.context();
                         // The second repository is built and preloaded on the first run only; a
                         // later run reuses it together with its store.
                         if (!repository) {
                             store = std::make_shared<WithoutPriorityList>(shown.assets);
                             repository = std::make_unique<HorseRepository>(store, DataKey::fromBuild());
                             repository->preload();
                         }
                         // The context is made anew on each run from the app passed in. Only the
                         // repository and the assets are swapped; locale, text scale, cart and
                         // navigator come from the running app, so the screen otherwise behaves as
                         // usual.
                         context = std::make_unique<AppContext>(AppContext{
                             *repository, *store, shown.locale, shown.textScale, shown.cart, shown.navigator});
                         app.pushPage(new GenotypingPriorityScreen(*context));
                     }});
    return shots;
}

} // namespace sorvane::tour
