// The screen tour's pictures of the season's herd mating plan, opened from
// the mating advisor as the breeder opens it.

#include "tour_shots.h"

#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "screens/crosses/genomic_crosses_screen.h"
#include "screens/crosses/herd_plan/herd_plan_screen.h"
#include "screens/crosses/herd_plan/mare_selection_panel.h"
#include "screens/crosses/mating_advisor_screen.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace sorvane::tour {

namespace {

using namespace Qt::StringLiterals;

void waitForPlan(HerdPlanScreen &plan)
{
    QElapsedTimer clock;
    clock.start();
    while (plan.isPlanning() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (plan.isPlanning())
        throw ShotFailure("the herd plan took more than 10 s");
}

// Opens the plan from the advisor (with the advisor's own state set first)
// and waits for its first plan.
HerdPlanScreen *openPlan(SorvaneApp &app, const std::function<void(MatingAdvisorScreen &)> &adviseFirst = {})
{
    selectDestination(app, u"genomicCrosses"_s);
    auto *crosses = require(app.findChild<GenomicCrossesScreen *>(), "the genomic crosses screen");
    crosses->setSelectedView(1);
    MatingAdvisorScreen *advisor = require(crosses->advisor(), "the mating advisor");
    if (adviseFirst)
        adviseFirst(*advisor);
    advisor->openHerdPlan();
    auto *plan = require(qobject_cast<HerdPlanScreen *>(app.pages().top()), "the herd plan page");
    waitForPlan(*plan);
    return plan;
}

} // namespace

std::vector<Shot> herdPlanShots()
{
    std::vector<Shot> shots;
    shots.push_back({u"herd_plan"_s, [](SorvaneApp &app) { openPlan(app); }});
    shots.push_back({u"herd_plan_mares"_s, [](SorvaneApp &app) {
                         HerdPlanScreen *plan = openPlan(app);
                         plan->setMarePanelOpen(true);
                         plan->mareSelection()->setSelected(0, false);
                         plan->mareSelection()->setSelected(2, false);
                         waitForPlan(*plan);
                     }});
    shots.push_back({u"herd_plan_limits_delta_f"_s, [](SorvaneApp &app) {
                         HerdPlanScreen *plan = openPlan(app, [](MatingAdvisorScreen &advisor) {
                             advisor.setSortKey(MatingSortKey::deltaF);
                             advisor.setLimitText(MatingSortKey::cs, u"60"_s);
                         });
                         plan->setMaxMaresPerStallion(1);
                         plan->setLimitsPanelOpen(true);
                         waitForPlan(*plan);
                     }});
    // Ranked by ΔF: one ΔF column, the relationship column beside it, close relatives allowed so that some show.
    shots.push_back({u"herd_plan_delta_f_relatives"_s, [](SorvaneApp &app) {
                         HerdPlanScreen *plan = openPlan(
                             app, [](MatingAdvisorScreen &advisor) { advisor.setSortKey(MatingSortKey::deltaF); });
                         plan->setHideCappedRelatives(false);
                         waitForPlan(*plan);
                     }});
    return shots;
}

} // namespace sorvane::tour
