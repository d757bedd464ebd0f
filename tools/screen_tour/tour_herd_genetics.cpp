// The herd genetics page in the screen tour: its figures for each reference
// population, the chart zoomed to the last years, the table of main ancestors
// and an information sheet.

#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "controls/scroll_column.h"
#include "data/herd_genetics_run.h"
#include "screens/herd_genetics/f_trend_chart.h"
#include "screens/herd_genetics/herd_genetics_screen.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QToolButton>

namespace sorvane::tour {

namespace {

HerdGeneticsScreen *openHerdGenetics(SorvaneApp &app)
{
    app.context().herdGenetics->waitForResult();
    auto *page = new HerdGeneticsScreen(app.context());
    app.pushPage(page);
    QCoreApplication::processEvents();
    return page;
}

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

} // namespace

std::vector<Shot> herdGeneticsShots()
{
    std::vector<Shot> shots;
    shots.push_back({QStringLiteral("herd_genetics"), [](SorvaneApp &app) { openHerdGenetics(app); }});
    shots.push_back({QStringLiteral("herd_genetics_genotyped"), [](SorvaneApp &app) {
                         openHerdGenetics(app)->setPopulation(ReferencePopulation::genotypedHerd);
                     }});
    shots.push_back({QStringLiteral("herd_genetics_last_20_years"), [](SorvaneApp &app) {
                         HerdGeneticsScreen *page = openHerdGenetics(app);
                         page->setYearRange(2);
                         scrollTo(page, page->chart());
                     }});
    shots.push_back({QStringLiteral("herd_genetics_ancestors"), [](SorvaneApp &app) {
                         HerdGeneticsScreen *page = openHerdGenetics(app);
                         scrollTo(page, page->findChild<QWidget *>(QStringLiteral("herdAncestorsCard")));
                     }});
    shots.push_back({QStringLiteral("herd_genetics_info_fa"), [](SorvaneApp &app) {
                         HerdGeneticsScreen *page = openHerdGenetics(app);
                         if (auto *info = page->findChild<QToolButton *>(QStringLiteral("herdFigureInfo1")))
                             info->click();
                     }});
    return shots;
}

} // namespace sorvane::tour
