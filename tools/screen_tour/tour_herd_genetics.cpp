// The herd genetics page in the screen tour: its figures for each reference
// population, the chart zoomed to the last years, the table of main ancestors
// and an information sheet; the pedigree destination with the page's button,
// and the blood of the main ancestors on a tree page and a prospective foal.

#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "controls/scroll_column.h"
#include "data/herd_genetics_run.h"
#include "data/horse_repository.h"
#include "models/pedigree_graph.h"
#include "screens/herd_genetics/f_trend_chart.h"
#include "screens/herd_genetics/herd_genetics_screen.h"
#include "screens/pedigree/pedigree_shell_screen.h"
#include "screens/pedigree/pedigree_tree_screen.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QToolButton>

namespace sorvane::tour {

namespace {

// Waits for the herd genetics result before building the page, so the picture shows figures and
// not a calculation in progress. Events are processed once after the push, which gives the page
// its first layout before a caller changes it.
HerdGeneticsScreen *openHerdGenetics(SorvaneApp &app)
{
    app.context().herdGenetics->waitForResult();
    auto *page = new HerdGeneticsScreen(app.context());
    app.pushPage(page);
    QCoreApplication::processEvents();
    return page;
}

// Brings the target near the top, and leaves the page as it is when there is no scroll area or the
// target is null, so callers can pass an unchecked findChild result. The content is sized and
// events are processed before the position is read; a target at y 500 then gives 480.
void scrollTo(QWidget *page, QWidget *target)
{
    QCoreApplication::processEvents();
    auto *scroll = page->findChild<ScrollColumn *>();
    if (!scroll || !target)
        return;
    scroll->widget()->adjustSize();
    QCoreApplication::processEvents();
    scroll->verticalScrollBar()->setValue(target->mapTo(scroll->widget(), QPoint(0, 0)).y() - 20);
}

// The callers pass 1 to reach the tree page and 2 to reach the prospective foal's page.
PedigreeShellScreen *openPedigree(SorvaneApp &app, int page)
{
    selectDestination(app, QStringLiteral("pedigree"));
    auto *pedigree = require(app.findChild<PedigreeShellScreen *>(), "the pedigree destination");
    pedigree->setSelectedPage(page);
    return pedigree;
}

} // namespace

// Returns the shots without running them. Each herd genetics picture pushes a page of its own,
// while the last three work in the pedigree destination.
std::vector<Shot> herdGeneticsShots()
{
    std::vector<Shot> shots;
    shots.push_back({QStringLiteral("herd_genetics"), [](SorvaneApp &app) { openHerdGenetics(app); }});
    shots.push_back({QStringLiteral("herd_genetics_genotyped"), [](SorvaneApp &app) {
                         openHerdGenetics(app)->setPopulation(ReferencePopulation::genotypedHerd);
                     }});
    shots.push_back({QStringLiteral("herd_genetics_last_20_years"), [](SorvaneApp &app) {
                         HerdGeneticsScreen *page = openHerdGenetics(app);
                         // The range is set before scrolling, so that the position is measured
                         // with the chart as it is pictured.
                         page->setYearRange(2);
                         scrollTo(page, page->chart());
                     }});
    shots.push_back({QStringLiteral("herd_genetics_ancestors"), [](SorvaneApp &app) {
                         HerdGeneticsScreen *page = openHerdGenetics(app);
                         // If the card is not found, the shot still succeeds and shows the top of
                         // the page.
                         scrollTo(page, page->findChild<QWidget *>(QStringLiteral("herdAncestorsCard")));
                     }});
    shots.push_back({QStringLiteral("herd_genetics_info_fa"), [](SorvaneApp &app) {
                         HerdGeneticsScreen *page = openHerdGenetics(app);
                         // Without this button the page is pictured with no sheet open, and the
                         // shot does not fail.
                         if (auto *info = page->findChild<QToolButton *>(QStringLiteral("herdFigureInfo1")))
                             info->click();
                     }});
    shots.push_back({QStringLiteral("herd_genetics_export_buttons"), [](SorvaneApp &app) {
                         HerdGeneticsScreen *page = openHerdGenetics(app);
                         scrollTo(page, page->findChild<QWidget *>(QStringLiteral("herdExportChart")));
                         // The exported picture itself, beside the screenshots.
                         const bool spanish = app.context().locale.language() == Language::es;
                         page->chartImage().save(outputFolder()
                                                 + (spanish ? QStringLiteral("/herd_genetics_png_es.png")
                                                            : QStringLiteral("/herd_genetics_png_en.png")));
                     }});
    shots.push_back({QStringLiteral("herd_genetics_button"), [](SorvaneApp &app) { openPedigree(app, 1); }});
    shots.push_back(
        {QStringLiteral("herd_genetics_tree_blood"), [](SorvaneApp &app) {
             PedigreeTreeScreen *page = openPedigree(app, 1)->treePage();
             // Held by reference, because pickAnimal is given the address of an element; the
             // address of one in a local copy would be left dangling when this function returns.
             const auto &roster = app.context().repository.pedigreeGraph().roster();
             if (roster.empty())
                 throw ShotFailure("no roster animal");
             page->pickAnimal(&roster.back());
             // Here the card is required, since a picture without it would not show the ancestors'
             // blood.
             scrollTo(page, require(page->findChild<QWidget *>(QStringLiteral("crossesCard")), "the crosses card"));
         }});
    shots.push_back({QStringLiteral("herd_genetics_prospective_blood"), [](SorvaneApp &app) {
                         PedigreeTreeScreen *page = openPedigree(app, 2)->prospectivePage();
                         const auto sires = page->stallions();
                         if (sires.empty())
                             throw ShotFailure("no stallion for a prospective foal");
                         // Takes the stallion in the middle of the list: of seven, the one at
                         // index 3; of one, that one. The index is within range for any list that
                         // is not empty.
                         page->pickSire(sires[sires.size() / 2]);
                         // The mares are asked for only after the sire is picked, because the list
                         // on offer depends on him and may be empty for some stallions.
                         const auto dams = page->mares();
                         if (dams.empty())
                             throw ShotFailure("no mare for the chosen stallion");
                         page->pickDam(dams.front());
                         scrollTo(page,
                                  require(page->findChild<QWidget *>(QStringLiteral("bloodCard")), "the blood card"));
                     }});
    return shots;
}

} // namespace sorvane::tour
