#pragma once

#include "models/founder_analysis.h"
#include "models/herd_genetics.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace sorvane {

class PedigreeGraph;

// The herd genetics exports in the program's CSV layout (see CsvText), with
// column keys as the header and numbers written with "." as decimal point:
// F and shares as fractions with six decimals, equivalent generations with two.
namespace herdGeneticsCsv {

// year;animals;mean_f;mean_equivalent_generations, one line per birth year.
QByteArray trend(const std::vector<BirthYearTrend> &years);
// rank;ancestor;marginal_share;contribution;descendants_in_reference, the
// main ancestors in their order.
QByteArray ancestors(const PedigreeGraph &graph, const FounderAnalysis &analysis);

// "Genetica_tendencia_F.csv", "Genetica_tendencia_F.png" and
// "Genetica_ancestros_" + population + ".csv" ("recientes" or "genotipados").
QString trendFileName();
QString chartFileName();
QString ancestorsFileName(ReferencePopulation population);

} // namespace herdGeneticsCsv

} // namespace sorvane
