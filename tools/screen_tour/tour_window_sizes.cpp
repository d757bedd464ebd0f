// The screen tour's pictures of a representative set of screens at the
// smallest window the program allows, at a large monitor's full size, and at
// device pixel ratio 2 (a monitor at 200 %): nothing may be clipped, stretched
// edge to edge or blurred at any of them.

#include "tour_shots.h"

#include "app/sorvane_app.h"
#include "app/window_geometry.h"
#include "controls/info_buttons.h"
#include "screens/priority/genotyping_priority_screen.h"

#include <algorithm>

namespace sorvane::tour {

namespace {

using namespace Qt::StringLiterals;

// The shot of another part of the tour with this name; a name that is gone
// fails when the shot is taken rather than silently dropping the picture.
Shot borrowed(const std::vector<Shot> &from, const QString &name)
{
    const auto found = std::ranges::find(from, name, &Shot::name);
    if (found != from.end())
        return *found;
    return {name, [name](SorvaneApp &) {
                throw ShotFailure("the window-size pictures borrow a shot that no longer exists: "
                                  + name.toStdString());
            }};
}

// The screens shown at every size: one of each kind (lists, a profile, a
// result column, painted charts, a tree, sheets).
std::vector<Shot> representativeScreens()
{
    std::vector<Shot> screens;
    screens.push_back({u"animals"_s, [](SorvaneApp &app) { selectDestination(app, u"animals"_s); }});
    screens.push_back(borrowed(herdShots(), u"profile_full_siblings_tc"_s));
    const std::vector<Shot> crosses = crossesShots();
    screens.push_back(borrowed(crosses, u"crosses_simulator_result"_s));
    screens.push_back(borrowed(crosses, u"crosses_advisor_ranking"_s));
    screens.push_back(borrowed(pedigreeShots(), u"pedigree_tree_chart"_s));
    const std::vector<Shot> rankings = rankingsShots();
    screens.push_back(borrowed(rankings, u"rankings_performance"_s));
    screens.push_back(borrowed(rankings, u"rankings_info_sheet"_s));
    screens.push_back(borrowed(structureShots(), u"structure_by_sex"_s));
    screens.push_back({u"glossary"_s, [](SorvaneApp &app) { selectDestination(app, u"glossary"_s); }});
    screens.push_back(
        {u"genotyping_priority"_s, [](SorvaneApp &app) { app.pushPage(new GenotypingPriorityScreen(app.context())); }});
    screens.push_back(
        {u"info_sheet_cs"_s, [](SorvaneApp &app) { showPhenotypeInfo(app.context().env(), app, u"CS"_s); }});
    return screens;
}

bool atNormalTextSize(Language, double scale)
{
    return scale == 1.0;
}

bool englishAtNormalTextSize(Language language, double scale)
{
    return language == Language::en && scale == 1.0;
}

} // namespace

std::vector<Shot> windowSizeShots()
{
    std::vector<Shot> shots;
    for (const Shot &screen : representativeScreens()) {
        // The smallest window is the hardest case: both languages, both text sizes.
        shots.push_back({u"size_small_"_s + screen.name, screen.prepare, kMinimumWindowSize});
        shots.push_back({u"size_large_"_s + screen.name, screen.prepare, QSize(2560, 1440), 1, atNormalTextSize});
        shots.push_back({u"dpr2_"_s + screen.name, screen.prepare, kInitialWindowSize, 2, englishAtNormalTextSize});
    }
    return shots;
}

} // namespace sorvane::tour
