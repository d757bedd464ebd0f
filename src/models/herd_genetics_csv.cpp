/*
 * Writes the birth-year trend and the main ancestors as CSV bytes and names the export files. Both
 * writers put down a header and then one line per element in the order given, without sorting or
 * filtering, so empty input yields the header alone. The names are chosen separately from the
 * contents, and the caller has to pair them.
 */
#include "models/herd_genetics_csv.h"

#include "models/csv_text.h"
#include "models/number_format.h"
#include "models/pedigree_graph.h"

#include <array>

namespace sorvane::herdGeneticsCsv {

QByteArray trend(const std::vector<BirthYearTrend> &years)
{
    CsvText csv;
    csv.appendLine(std::array<QString, 4>{QStringLiteral("year"), QStringLiteral("animals"), QStringLiteral("mean_f"),
                                          QStringLiteral("mean_equivalent_generations")});
    for (const BirthYearTrend &y : years) {
        csv.appendLine(std::array<QString, 4>{QString::number(y.year), QString::number(y.animals),
                                              fmt::fixed(y.meanF, 6), fmt::fixed(y.meanEquivalentGenerations, 2)});
    }
    return csv.bytes();
}

// The graph must be the one the analysis was made from, because ancestors are stored as node
// numbers and get their names here.
QByteArray ancestors(const PedigreeGraph &graph, const FounderAnalysis &analysis)
{
    CsvText csv;
    csv.appendLine(std::array<QString, 5>{QStringLiteral("rank"), QStringLiteral("ancestor"),
                                          QStringLiteral("marginal_share"), QStringLiteral("contribution"),
                                          QStringLiteral("descendants_in_reference")});
    // The rank is not stored in the analysis; it is the place in mainAncestors, counted from 1.
    int rank = 0;
    for (const MarginalAncestor &m : analysis.mainAncestors) {
        csv.appendLine(std::array<QString, 5>{QString::number(++rank), graph.name(m.node), fmt::fixed(m.marginal, 6),
                                              fmt::fixed(m.contribution, 6), QString::number(m.descendants)});
    }
    return csv.bytes();
}

QString trendFileName()
{
    return QStringLiteral("Genetica_tendencia_F.csv");
}

QString chartFileName()
{
    return QStringLiteral("Genetica_tendencia_F.png");
}

// Takes the population because a FounderAnalysis does not say which one it describes; pass the
// value that was given to HerdGenetics::analysis().
QString ancestorsFileName(ReferencePopulation population)
{
    return population == ReferencePopulation::genotypedHerd ? QStringLiteral("Genetica_ancestros_genotipados.csv")
                                                            : QStringLiteral("Genetica_ancestros_recientes.csv");
}

} // namespace sorvane::herdGeneticsCsv
