#pragma once

#include <QString>

#include <functional>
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
std::vector<Shot> crossesShots();

} // namespace tour
} // namespace sorvane
