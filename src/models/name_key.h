#pragma once

#include <QString>
#include <QStringView>

namespace sorvane {

// The two rules by which the data matches an animal's name against another,
// one function each, so that an index and a direct comparison always agree.
// Both lower-case with QString::toLower (full Unicode lower-casing); neither
// folds accents or collapses inner blanks.

// Surrounding blanks removed, then lower-cased: the key the crosses, the
// pedigree crosses, the rankings and the mating plan match names by.
QString nameKey(QStringView name);

// Lower-cased and nothing else, surrounding blanks kept: the rule of the
// genotyped and breed record lookups, siblings, offspring and the analysis cart.
QString lowerCasedName(QStringView name);

} // namespace sorvane
