#pragma once

#include <QStringList>

#include <vector>

namespace sorvane {

class HorseRepository;
struct Horse;

// The animals of one sex that the crossing screens offer: those with an MSTN
// result, sorted by name.
std::vector<const Horse *> genotypedRoster(const HorseRepository &repository, std::vector<const Horse *> animals);
// Their names, in the same order, for an animal picker.
QStringList rosterNames(const std::vector<const Horse *> &roster);

} // namespace sorvane
