#pragma once

#include "models/mating.h"
#include "models/mating_plan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sorvane {

struct CrossResult;
struct Horse;
class HerdPlanCrosses;

// What the breeder asks of a season's plan.
struct HerdPlanRequest
{
    MatingSortKey criterion = MatingSortKey::cs;
    // The advisor's filters; a cross they drop is never planned.
    MatingFilters filters;
    int maxMaresPerStallion = 1;
};

// The solver's input, built from the stored crosses of the selected mares.
struct HerdPlanInput
{
    MatingSortKey criterion = MatingSortKey::cs;
    int maxMaresPerStallion = 1;
    QStringList mareNames; // the selected mares, in the order given
    QStringList stallionNames; // every stallion with an allowed pair, by name
    // mares × stallions, mare-major: the cross of each allowed pair, else null.
    std::vector<const CrossResult *> crosses;
    // The criterion's value of each allowed pair as merit, negated for the
    // criteria where lower is better, so that higher is always better.
    MatingPlanProblem problem;

    const CrossResult *cross(int mare, int stallion) const
    {
        return crosses[std::size_t(mare * problem.stallionCount + stallion)];
    }
};

// For each selected mare, the candidates the advisor would rank for her under
// the request's filters and criterion: the crosses that pass the filters and
// have a value for the criterion. Mares and stallions are matched by name as
// the advisor matches them (trimmed, case-insensitive), so two mares of one
// name, or a mare selected twice, make one row. Two stored crosses of the same pair: the later one, as the
// pair lookup of the simulator answers.
HerdPlanInput buildHerdPlanInput(const HerdPlanCrosses &crosses, const std::vector<const Horse *> &mares,
                                 const HerdPlanRequest &request);
// The same over crosses not grouped yet (they are grouped for this one plan).
HerdPlanInput buildHerdPlanInput(const std::vector<CrossResult> &crosses, const std::vector<const Horse *> &mares,
                                 const HerdPlanRequest &request);

// The even share of a season: the mares (each name key once) divided by the
// stallions they have stored crosses with, rounded up — the least maximum per
// stallion that lets every mare be planned when the stallions are shared out
// evenly. Every stored cross counts, whatever the filters; 1 when none of the
// mares has a cross.
int evenShareOfStallions(const HerdPlanCrosses &crosses, const std::vector<const Horse *> &mares);
int evenShareOfStallions(const std::vector<CrossResult> &crosses, const std::vector<const Horse *> &mares);

// One mare of a plan.
struct HerdPlanRow
{
    QString mare;
    const CrossResult *cross = nullptr; // null: no stallion for her
    std::optional<double> value; // the criterion's value of the cross, in its own unit
};

// The summary figures shown beside a plan.
struct HerdPlanFigures
{
    int mares = 0; // mares with a stallion
    double totalValue = 0; // sum of the criterion's values over them
    std::optional<double> meanDeltaF; // over those whose cross has a ΔF; none without any
    int stallionsUsed = 0;
};

struct HerdMatingPlan
{
    MatingSortKey criterion = MatingSortKey::cs;
    int maxMaresPerStallion = 1;
    // One row per selected mare, in the order given; unplanned mares keep an
    // empty row.
    std::vector<HerdPlanRow> rows;
    HerdPlanFigures figures;
    // Each mare's first choice: her best allowed stallion, whoever else he
    // is given to (ties go to the stallion first by name, as in the advisor).
    std::vector<HerdPlanRow> firstChoices;
    HerdPlanFigures firstChoiceFigures;
    // The mares with a first choice whom the plan gives another stallion or none.
    int maresAwayFromFirstChoice = 0;

    // The plan as a CSV file in the layout of the program's exports: a header
    // of column keys (mare, stallion, criterion, value, delta_f,
    // relationship, gate), one line per selected mare; an unplanned mare has
    // empty fields after her name, and absent values are empty.
    QByteArray csv() const;
    // "Plan_de_cruzas_" + the criterion's key + ".csv".
    QString exportFileName() const;
};

// Solves the plan exactly (most mares planned, then the highest total of the
// criterion) and gathers the comparison with the first choices.
HerdMatingPlan planHerd(const HerdPlanInput &input);

// The criterion's key in files: "cs", "deltaF", "bsiMean", …
QString matingSortKeyName(MatingSortKey key);

} // namespace sorvane
