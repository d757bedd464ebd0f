// The screen tour's pictures of the genomic crosses destination: the cross
// simulator in each of its states and the mating advisor with its rankings,
// limits and details.

#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "controls/scroll_column.h"
#include "controls/sibling_stats_card.h"
#include "data/horse_repository.h"
#include "data/mating_engine.h"
#include "models/cross_alerts.h"
#include "models/cross_result.h"
#include "screens/crosses/advisor/mating_list_model.h"
#include "screens/crosses/cross_simulator_screen.h"
#include "screens/crosses/genomic_crosses_screen.h"
#include "screens/crosses/mating_advisor_screen.h"
#include "screens/crosses/result_section.h"
#include "app/main_shell.h"

#include <QCoreApplication>
#include <QListView>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace sorvane::tour {

namespace {

using namespace Qt::StringLiterals;

// Processes events without waiting. Deferred deletions are sent explicitly because processEvents()
// does not deliver them, and the four passes are there because handling one event can post
// another, such as a layout that resizes a child which then needs its own layout.
void letLayoutsRun()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// View 0 is the simulator and view 1 the mating advisor, as the callers below use them. Calling
// this again during a shot is how they get back to the same screen.
GenomicCrossesScreen *openCrosses(SorvaneApp &app, int view)
{
    selectDestination(app, u"genomicCrosses"_s);
    // The screen is looked up by type in the widget tree, so its destination has to be selected
    // first.
    auto *screen = require(app.findChild<GenomicCrossesScreen *>(), "the genomic crosses screen");
    screen->setSelectedView(view);
    return screen;
}

// The first stored cross of a genotyped pair that satisfies the condition, or none.
const CrossResult *findCross(const HorseRepository &repo, const std::function<bool(const CrossResult &)> &wanted)
{
    // Crosses are tried in the repository's order. The result points at the stored element itself,
    // so it must not outlive the repository's list.
    for (const CrossResult &cross : repo.crosses()) {
        // Both names must resolve to genotyped animals, because simulate() looks them up again by
        // name and hands the results to the simulator.
        if (wanted(cross) && repo.genomicByName(cross.mare) && repo.genomicByName(cross.stallion))
            return &cross;
    }
    return nullptr;
}

// Each alert sets exactly one of the two flags, so a cross without alerts, or with alerts of one
// kind only, gives false. The language passed in has no bearing on the answer: just the warning
// state of each item is read.
bool hasWarningsAndGoodSigns(const CrossResult &c)
{
    bool warning = false, good = false;
    for (const AlertItem &item : crossAlerts(c, Language::en))
        (item.warning() ? warning : good) = true;
    return warning && good;
}

// Scrolls the simulator so that the named part of its result is at the top.
void scrollResultTo(CrossSimulatorScreen *simulator, const QString &part)
{
    // A result that was just created or changed has no final positions until its layouts have run,
    // and the position is measured below.
    letLayoutsRun();
    ResultSection *result = require(simulator->resultSection(), "a simulated cross");
    QWidget *target = require(result->findChild<QWidget *>(part), "the part of the result to scroll to");
    ScrollColumn *scroll = simulator->scrollArea();
    // The position is taken relative to the scrolled content, not the viewport, so it does not
    // depend on where the area is scrolled now. Eight pixels stay free above the part: one at y =
    // 640 gives the value 632. The scroll bar clamps the value to its range, so a part near the
    // end of the content can come to rest lower than the top.
    scroll->verticalScrollBar()->setValue(target->mapTo(scroll->widget(), QPoint(0, 0)).y() - 8);
}

// Simulates the pair of the cross and scrolls the result so that the named
// part is at the top (none: the top of the screen).
ResultSection *simulate(SorvaneApp &app, const CrossResult *cross, const QString &scrollTo = {})
{
    GenomicCrossesScreen *screen = openCrosses(app, 0);
    // The searches for a cross return null when nothing matches, so this check has to come before
    // the names are read from it.
    require(cross, "a stored cross of the kind shown");
    const HorseRepository &repo = app.context().repository;
    CrossSimulatorScreen *simulator = screen->simulator();
    simulator->chooseMare(repo.genomicByName(cross->mare));
    simulator->chooseStallion(repo.genomicByName(cross->stallion));
    simulator->simulate();
    // Scrolling comes after simulate(), because the named part is searched for inside the result
    // section.
    if (!scrollTo.isEmpty())
        scrollResultTo(simulator, scrollTo);
    return simulator->resultSection();
}

// The full result: both alert banners, the BSI chart, one trait kept and one to avoid.
Shot fullResult(const QString &name, const QString &scrollTo)
{
    // The part's name is captured by value, since the function runs long after fullResult() has
    // returned.
    return {name, [scrollTo](SorvaneApp &app) {
                const CrossResult *cross = findCross(app.context().repository, [](const CrossResult &c) {
                    return hasWarningsAndGoodSigns(c) && c.expectedMean && !c.bsiDistribution.isEmpty()
                        && c.coat.contains(u"alazan") && c.siblings.total > 0;
                });
                // The second search drops the demands on expected mean, coat and earlier siblings
                // but keeps the mix of alerts and the BSI chart. If it finds nothing either, the
                // null pointer goes on to simulate(), which requires a cross.
                if (!cross)
                    cross = findCross(app.context().repository, [](const CrossResult &c) {
                        return hasWarningsAndGoodSigns(c) && !c.bsiDistribution.isEmpty();
                    });
                if (ResultSection *result = simulate(app, cross)) {
                    // Each call moves a trait's flag on by one step, so one call for the first
                    // trait and two for the second leave them in different states.
                    result->cycleFlag(u"mstn"_s);
                    result->cycleFlag(u"temp"_s);
                    result->cycleFlag(u"temp"_s);
                }
                // simulate() scrolled before the flags were changed, so the position is measured
                // again with the flags in place.
                if (!scrollTo.isEmpty())
                    scrollResultTo(openCrosses(app, 0)->simulator(), scrollTo);
            }};
}

// The animal with the most stored crosses of one sex that satisfy the condition.
const Horse *busiestAnimal(const HorseRepository &repo, bool mare,
                           const std::function<bool(const CrossResult &)> &counted)
{
    // Crosses refer to their animals by name, so the counts are keyed by name as well.
    QHash<QString, int> counts;
    for (const CrossResult &c : repo.crosses()) {
        if (counted(c))
            ++counts[mare ? c.mare : c.stallion];
    }
    const Horse *best = nullptr;
    int bestCount = 0;
    // Walking the roster instead of the hash keeps the choice repeatable, as the order of a QHash
    // is not defined.
    for (const Horse *h : mare ? repo.loadedMares() : repo.loadedStallions()) {
        // The strict comparison keeps the earlier animal on a tie: counts of 4, 7 and 7 give the
        // second one. Since the best count starts at 0, an animal without a counted cross is not
        // chosen, and the result is null if there is no other.
        if (h->mstn && counts.value(h->name) > bestCount) {
            best = h;
            bestCount = counts.value(h->name);
        }
    }
    return best;
}

// The condition decides only which mare is selected, namely the one with the most crosses that
// meet it; it does not filter the advisor's list.
MatingAdvisorScreen *advisorWith(SorvaneApp &app, const std::function<bool(const CrossResult &)> &counted)
{
    MatingAdvisorScreen *advisor = openCrosses(app, 1)->advisor();
    advisor->selectAnimal(
        require(busiestAnimal(app.context().repository, true, counted), "a genotyped mare with such crosses"));
    letLayoutsRun();
    return advisor;
}

} // namespace

// The functions stored in the shots run after this one has returned, so they may capture only by
// value. The tour prepares each shot in a new window, so every function has to build its whole
// state itself.
std::vector<Shot> crossesShots()
{
    std::vector<Shot> shots;
    shots.push_back({u"crosses_simulator_empty"_s, [](SorvaneApp &app) { openCrosses(app, 0); }});
    shots.push_back({u"crosses_simulator_one_animal"_s, [](SorvaneApp &app) {
                         CrossSimulatorScreen *simulator = openCrosses(app, 0)->simulator();
                         // Calling front() on an empty roster is undefined, so the roster is
                         // checked first.
                         if (simulator->mareRoster().empty())
                             throw ShotFailure("no genotyped mare");
                         simulator->chooseMare(simulator->mareRoster().front());
                     }});
    shots.push_back({u"crosses_simulator_no_data"_s, [](SorvaneApp &app) {
                         // A mare genotyped after the last cross run has no stored cross.
                         const HorseRepository &repo = app.context().repository;
                         CrossSimulatorScreen *simulator = openCrosses(app, 0)->simulator();
                         if (simulator->stallionRoster().empty())
                             throw ShotFailure("no genotyped stallion");
                         for (const Horse *mare : simulator->mareRoster()) {
                             const Horse *stallion = simulator->stallionRoster().front();
                             // The first stallion of the roster is paired with each mare in turn
                             // until a pair has no cross. Note the argument order: stallion first,
                             // then mare.
                             if (!repo.computeCross(*stallion, *mare)) {
                                 simulator->chooseMare(mare);
                                 simulator->chooseStallion(stallion);
                                 simulator->simulate();
                                 // Leaves the whole function, so the failure below is reached only
                                 // when every mare has a cross with that stallion.
                                 return;
                             }
                         }
                         throw ShotFailure("no genotyped pair without a stored cross");
                     }});
    shots.push_back(fullResult(u"crosses_simulator_result"_s, {}));
    shots.push_back(fullResult(u"crosses_simulator_result_traits"_s, u"trait_mstn"_s));
    shots.push_back(
        {u"crosses_simulator_without_bsi"_s, [](SorvaneApp &app) {
             simulate(app, findCross(app.context().repository, [](const CrossResult &c) { return !c.expectedMean; }),
                      u"trait_mstn"_s);
         }});
    shots.push_back({u"crosses_simulator_without_extension"_s, [](SorvaneApp &app) {
                         simulate(app,
                                  findCross(app.context().repository,
                                            [](const CrossResult &c) {
                                                // Requiring an expected mean keeps out the crosses
                                                // that the shot without BSI looks for.
                                                return c.expectedMean && c.coat.contains(u"claro")
                                                    && !c.coat.contains(u"alazan");
                                            }),
                                  u"trait_coat"_s);
                     }});
    // The close-relative banner in each of its colours: red for a capped relationship, amber for one to watch.
    shots.push_back({u"crosses_close_relative_capped"_s, [](SorvaneApp &app) {
                         simulate(app, findCross(app.context().repository, [](const CrossResult &c) {
                                      return c.relationship && c.relationship->gate == u"cap";
                                  }));
                     }});
    shots.push_back({u"crosses_close_relative_watch"_s, [](SorvaneApp &app) {
                         simulate(app, findCross(app.context().repository, [](const CrossResult &c) {
                                      // The gate is tested for presence first, because an empty
                                      // optional also compares unequal to "cap" and a relationship
                                      // without a gate would otherwise match.
                                      return c.relationship && c.relationship->gate && c.relationship->gate != u"cap";
                                  }));
                     }});
    // The statistics of the pair's earlier foals, closed and opened.
    for (const bool expanded : {false, true}) {
        shots.push_back({expanded ? u"crosses_sibling_card_expanded"_s : u"crosses_sibling_card_collapsed"_s,
                         [expanded](SorvaneApp &app) {
                             const CrossResult *cross = findCross(app.context().repository, [](const CrossResult &c) {
                                 return c.siblings.total > 0
                                     && std::any_of(c.reasonCodes.begin(), c.reasonCodes.end(),
                                                    [](const ReasonCode &r) { return r.code == u"sibTc"; });
                             });
                             ResultSection *result = simulate(app, cross);
                             require(result, "a simulated cross");
                             auto *card = require(result->findChild<SiblingStatsCard *>(), "the sibling card");
                             // The card is opened or closed before scrolling, because its height
                             // changes the layout that the scroll position is measured in.
                             card->setExpanded(expanded);
                             scrollResultTo(openCrosses(app, 0)->simulator(), u"siblingStatsCard"_s);
                         }});
    }
    shots.push_back({u"crosses_advisor_prompt"_s, [](SorvaneApp &app) { openCrosses(app, 1); }});
    shots.push_back({u"crosses_advisor_ranking"_s, [](SorvaneApp &app) {
                         advisorWith(app, [](const CrossResult &c) { return c.relationship.has_value(); });
                     }});
    shots.push_back({u"crosses_advisor_by_tc"_s, [](SorvaneApp &app) {
                         MatingAdvisorScreen *advisor =
                             advisorWith(app, [](const CrossResult &c) { return c.siblings.total >= 3; });
                         advisor->setSortKey(MatingSortKey::siblingsTc);
                         // The list has to settle in its new order before its end can be scrolled
                         // to.
                         letLayoutsRun();
                         advisor->listView()->scrollToBottom();
                     }});
    shots.push_back({u"crosses_advisor_limits"_s, [](SorvaneApp &app) {
                         // A condition that is always true selects the mare with the most stored
                         // crosses of all, which gives the limits a long list to act on.
                         MatingAdvisorScreen *advisor = advisorWith(app, [](const CrossResult &) { return true; });
                         advisor->setPanelOpen(true);
                         advisor->setLimitText(MatingSortKey::cs, u"55"_s);
                         advisor->setLimitText(MatingSortKey::deltaF, u"2,5"_s);
                         advisor->setLimitText(MatingSortKey::sprinter, u"30"_s);
                     }});
    shots.push_back({u"crosses_advisor_expanded"_s, [](SorvaneApp &app) {
                         MatingAdvisorScreen *advisor = advisorWith(app, [](const CrossResult &c) {
                             // A missing outcome counts as zero, so either of the two tests with a
                             // chance above zero is enough.
                             return c.wffs.valueOrZero(u"portador++") > 0 || c.fibrosis.valueOrZero(u"portador++") > 0;
                         });
                         // Must be switched off before the result is read, or the entries searched
                         // for below could be left out of it.
                         advisor->setHideAffectedRisk(false);
                         advisor->setSortKey(MatingSortKey::deltaF);
                         // The first tile, and the first with an affected-foal risk.
                         const MatingResult &result = advisor->listModel()->result();
                         if (!result.entries.empty())
                             advisor->toggleExpanded(result.entries.front().cross->stallion);
                         for (const MatingEntry &entry : result.entries) {
                             if (MatingEngine::hasAffectedRisk(*entry.cross)) {
                                 advisor->toggleExpanded(entry.cross->stallion);
                                 // An opened tile changes the height of its row, so layouts run
                                 // before the list scrolls to it.
                                 letLayoutsRun();
                                 advisor->listView()->scrollTo(
                                     advisor->listModel()->index(advisor->listModel()->rowOf(entry.cross->stallion)));
                                 break;
                             }
                         }
                     }});
    return shots;
}

} // namespace sorvane::tour
