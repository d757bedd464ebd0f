#pragma once

#include "models/expected_offspring.h"

#include <QString>

namespace sorvane {

struct CareerStats;
class HorseRepository;

// The career of a parent named in a cross: the career of its genotyped record
// when the name finds one, otherwise the career filed under the slug of the
// name; null when there is none.
const CareerStats *parentCareer(const HorseRepository &repository, const QString &name);

// What the expected offspring card of a pair shows, from the parents' careers.
ExpectedOffspring expectedOffspringFor(const HorseRepository &repository, const QString &mareName,
                                       const QString &stallionName);

} // namespace sorvane
