#pragma once

#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace sorvane {

class SorvaneApp;

namespace tour {

// One picture of the tour: a name for the file and the steps that bring the
// application into the state to show (starting from the navigation shell).
struct Shot
{
    QString name;
    std::function<void(SorvaneApp &)> prepare;
};

std::vector<Shot> allShots();
// The pedigree destination's pages (tour_pedigree.cpp).
std::vector<Shot> pedigreeShots();
// The herd screens' states that need more than a click (tour_herd.cpp).
std::vector<Shot> herdShots();
// The genetic structure screen (tour_structure.cpp).
std::vector<Shot> structureShots();
// The rankings screen (tour_rankings.cpp).
std::vector<Shot> rankingsShots();
// The genomic crosses destination (tour_crosses.cpp).
std::vector<Shot> crossesShots();
// The season's herd mating plan (tour_herd_plan.cpp).
std::vector<Shot> herdPlanShots();

// A shot that cannot bring the application into its state (a destination,
// page, sheet or animal that does not exist) throws this; the tour then fails
// with the message instead of saving a picture of something else.
class ShotFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Shows the main destination with this key, or throws.
void selectDestination(SorvaneApp &app, const QString &key);

// The object, or a ShotFailure naming what was missing.
template<class T>
T *require(T *object, const char *what)
{
    if (!object)
        throw ShotFailure(std::string("not found: ") + what);
    return object;
}

} // namespace tour
} // namespace sorvane
