/*
 * Assembles the tour's complete list of shots and provides the helpers that the other shot sources
 * share. Building the list does not touch the application: each shot carries a callback that later
 * receives it and selects a destination, pushes a page or opens a sheet. allShots puts its own
 * shots first and then appends the lists of the other areas, in the order of the calls. A missing
 * destination, widget or fitting animal ends a callback with a ShotFailure. The output folder is a
 * single variable shared by the whole program, so it has to be set before a shot that writes files
 * runs.
 */
#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "controls/analysis_cart_sheet.h"
#include "controls/bottom_sheet.h"
#include "controls/info_buttons.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "screens/profile/animal_profile_screen.h"
#include "screens/animals/animals_screen.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "app/main_shell.h"

#include <QLineEdit>

namespace sorvane::tour {

namespace {
// Read through outputFolder() while a shot runs, for example by renderPdf for the PDF and its
// picture.
QString g_outputFolder;
} // namespace

void setOutputFolder(const QString &folder)
{
    g_outputFolder = folder;
}

QString outputFolder()
{
    return g_outputFolder;
}

// Finds the position by key, since the set of destinations can differ between builds and a fixed
// index could then open another screen. Once it returns, the callers look up the screen's widgets;
// an unknown key throws before they get that far.
void selectDestination(SorvaneApp &app, const QString &key)
{
    MainShell *shell = require(app.shell(), "the navigation shell");
    for (int i = 0; i < shell->destinationCount(); ++i) {
        if (shell->keyAt(i) == key) {
            shell->setSelectedIndex(i);
            return;
        }
    }
    throw ShotFailure("no main destination \"" + key.toStdString() + "\" in this build and flavour");
}

namespace {

// Has the signature of Shot::prepare, so it serves directly as the callback of the empty cart shot
// and as the last step of the filled one.
void openCart(SorvaneApp &app)
{
    app.showSheet(new BottomSheet(new AnalysisCartSheet(app.context().env(), app.context().cart, app), true));
}

// The key is captured by value: the reference points into the temporary list that allShots loops
// over, which is gone when the shot runs. The key "animals" gives the name "shell_animals".
Shot destination(const QString &key)
{
    return {QStringLiteral("shell_") + key, [key](SorvaneApp &app) { selectDestination(app, key); }};
}

} // namespace

// The profile of the first animal that satisfies the condition.
template<class Pred>
Shot profileOf(const QString &name, Pred pred)
{
    // Animals are tried in the order of allBreedHorses, so the same data gives the same animal on
    // each run. The predicate is copied into the callback because it is called long after
    // profileOf has returned.
    return {name, [pred](SorvaneApp &app) {
                const HorseRepository &repo = app.context().repository;
                for (const BreedHorse *breed : repo.allBreedHorses()) {
                    RelativeRecords records = findRelative(repo, breed->name);
                    // The name lookup fills the records first; breed and genomic are then replaced
                    // by this animal's own, the latter found by id. The progenitor card stays the
                    // one found by name. An animal can be without a genomic record, so the
                    // predicates test that pointer before using it.
                    records.breed = breed;
                    records.genomic = repo.genomicById(breed->id);
                    if (pred(repo, records)) {
                        app.pushPage(new AnimalProfileScreen(app.context(), records, breed->isMale()));
                        return;
                    }
                }
                throw ShotFailure("no animal of the data set fits this profile shot");
            }};
}

std::vector<Shot> allShots()
{
    std::vector<Shot> shots;
    for (const QString &key : {QStringLiteral("animals"), QStringLiteral("genomicCrosses"), QStringLiteral("pedigree"),
                               QStringLiteral("rankings"), QStringLiteral("structure"), QStringLiteral("glossary")})
        shots.push_back(destination(key));
    shots.push_back({QStringLiteral("animals_genomic_tab"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("animals"));
                         require(app.findChild<AnimalsScreen *>(), "the animals screen")->setTab(1);
                     }});
    shots.push_back({QStringLiteral("animals_search_ps"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("animals"));
                         auto *screen = require(app.findChild<AnimalsScreen *>(), "the animals screen");
                         screen->setQuery(QStringLiteral("al"));
                         screen->setMode(HorseSortMode::ps);
                     }});
    shots.push_back({QStringLiteral("animals_sort_year"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("animals"));
                         require(app.findChild<AnimalsScreen *>(), "the animals screen")->setMode(HorseSortMode::year);
                     }});
    // Asks for array genotypes and a progenitor card together, so the profile has both sources to
    // show.
    shots.push_back(
        profileOf(QStringLiteral("profile_genotyped_stallion"), [](const HorseRepository &, const RelativeRecords &r) {
            return r.genomic && r.genomic->isStallion() && r.genomic->hasArrayGenomics() && r.progenitor;
        }));
    shots.push_back(
        profileOf(QStringLiteral("profile_pcr_mare"), [](const HorseRepository &, const RelativeRecords &r) {
            return r.genomic && r.genomic->isMare() && r.genomic->isPcrMstnOnly();
        }));
    shots.push_back({QStringLiteral("profile_without_pedigree"), [](SorvaneApp &app) {
                         // A breed record without parents, else a genotyped animal without them.
                         const HorseRepository &repo = app.context().repository;
                         // Both parents must be absent; a record with just a sire or just a dam is
                         // passed over.
                         for (const BreedHorse *breed : repo.allBreedHorses()) {
                             if (!breed->sire && !breed->dam) {
                                 app.pushPage(new AnimalProfileScreen(
                                     app.context(), {breed, repo.genomicById(breed->id), nullptr}, breed->isMale()));
                                 return;
                             }
                         }
                         // Runs only if every breed record names a parent.
                         for (const Horse &horse : repo.horses()) {
                             if (!horse.sire && !horse.dam) {
                                 RelativeRecords records = findRelative(repo, horse.name);
                                 // Stores the address of the loop variable, so the loop must go by
                                 // reference; with a copy the pointer would be left dangling.
                                 records.genomic = &horse;
                                 app.pushPage(new AnimalProfileScreen(app.context(), records, horse.isStallion()));
                                 return;
                             }
                         }
                         throw ShotFailure("no animal without recorded parents");
                     }});
    shots.push_back({QStringLiteral("profile_progenitor_card_only"), [](SorvaneApp &app) {
                         const HorseRepository &repo = app.context().repository;
                         for (const ProgenitorCard *card : repo.allSires()) {
                             const RelativeRecords found = findRelative(repo, card->name);
                             // A sire qualifies when its name leads to neither a breed nor a
                             // genomic record. The page then gets the card alone, and the sex is
                             // passed as true because the card comes from the list of sires.
                             if (!found.breed && !found.genomic) {
                                 app.pushPage(new AnimalProfileScreen(app.context(), {nullptr, nullptr, card}, true));
                                 return;
                             }
                         }
                         throw ShotFailure("no sire known only from a progenitor card");
                     }});
    shots.push_back({QStringLiteral("glossary_search_froh"), [](SorvaneApp &app) {
                         selectDestination(app, QStringLiteral("glossary"));
                         require(app.findChild<QLineEdit *>(QStringLiteral("glossarySearch")), "the glossary search")
                             ->setText(QStringLiteral("froh"));
                     }});
    shots.push_back({QStringLiteral("info_sheet_cs"),
                     [](SorvaneApp &app) { showPhenotypeInfo(app.context().env(), app, QStringLiteral("CS")); }});
    // Pedigree F: the sheet lists the bands each screen reads F on.
    shots.push_back({QStringLiteral("info_sheet_inb_p"),
                     [](SorvaneApp &app) { showPhenotypeInfo(app.context().env(), app, QStringLiteral("inb_p")); }});
    shots.push_back({QStringLiteral("info_sheet_prepotency"), [](SorvaneApp &app) {
                         showPhenotypeInfo(app.context().env(), app, QStringLiteral("prepotency"));
                     }});
    // Adds nothing itself, so it relies on the cart being empty when it runs; the next shot puts
    // two animals in.
    shots.push_back({QStringLiteral("cart_sheet_empty"), openCart});
    shots.push_back({QStringLiteral("cart_sheet_filled"), [](SorvaneApp &app) {
                         app.context().cart.add({QStringLiteral("Torcaza Brava"),
                                                 QStringLiteral("no está en el roster genotipado de HD")});
                         app.context().cart.add({QStringLiteral("Brisera Norte"), QString()});
                         openCart(app);
                     }});
    shots.push_back({QStringLiteral("genotyping_priority"),
                     [](SorvaneApp &app) { app.pushPage(new GenotypingPriorityScreen(app.context())); }});
    // The returned vector is a temporary that lives to the end of the statement, so its shots can
    // be moved out rather than copied with their callbacks.
    std::ranges::move(pedigreeShots(), std::back_inserter(shots));
    // The loop keeps the returned vector alive until its last pass, which makes moving from its
    // elements valid.
    for (Shot &shot : herdShots())
        shots.push_back(std::move(shot));
    std::ranges::move(structureShots(), std::back_inserter(shots));
    for (Shot &shot : rankingsShots())
        shots.push_back(std::move(shot));
    std::ranges::move(crossesShots(), std::back_inserter(shots));
    std::ranges::move(printShots(), std::back_inserter(shots));
    std::ranges::move(keyboardShots(), std::back_inserter(shots));
    std::ranges::move(windowSizeShots(), std::back_inserter(shots));
    std::ranges::move(herdPlanShots(), std::back_inserter(shots));
    std::ranges::move(herdGeneticsShots(), std::back_inserter(shots));
    return shots;
}

} // namespace sorvane::tour
