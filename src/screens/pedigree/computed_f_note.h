#pragma once

#include "l10n/language.h"
#include "models/kinship.h"

#include <QString>

class QWidget;

namespace sorvane {

class UiEnvironment;

// The lines that give the F the program computed itself from the recorded
// pedigree, under the pipeline's "no value" note: the value in the colour of
// its pedigree F band, then the depth and completeness it rests on.
namespace computedFNote {

// "It rests on a pedigree 9 generations deep, its first four generations 88 % complete."
// The completeness is the share of the 30 ancestor slots of generations 1 to 4
// that hold a known animal, in whole percent.
QString basisText(Language language, const PedigreeBasis &basis);

// A widget named "computedFNote" with the labels "computedFLine" and
// "computedFBasis"; null when the coefficient has no value or the pedigree loops.
QWidget *create(const UiEnvironment &env, const PedigreeCoefficient &coefficient, QWidget *parent);

} // namespace computedFNote
} // namespace sorvane
