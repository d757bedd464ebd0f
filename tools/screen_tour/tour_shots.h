#pragma once

#include "l10n/language.h"

#include <QSize>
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
    // The window's size for this picture; empty: the size the program opens with.
    QSize windowSize = {};
    // 2: rendered as on a monitor at 200 %, every logical pixel drawn as two by two.
    int devicePixelRatio = 1;
    // The runs (language, text scale) that take this picture; empty: all of them.
    std::function<bool(Language, double)> takenIn = {};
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
// The printed pedigree: tree pages with their print actions, and their PDF
// rendered to pictures (tour_print.cpp).
std::vector<Shot> printShots();

// The folder the pictures go to, for shots that write files of their own.
void setOutputFolder(const QString &folder);
QString outputFolder();

// The keyboard focus and pointer hover marks (tour_keyboard.cpp).
std::vector<Shot> keyboardShots();

// A representative set of screens at the smallest and a large window size and at
// device pixel ratio 2 (tour_window_sizes.cpp).
std::vector<Shot> windowSizeShots();

// The herd genetics page (tour_herd_genetics.cpp).
std::vector<Shot> herdGeneticsShots();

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
