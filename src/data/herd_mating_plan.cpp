/*
 * Turns stored crosses and a list of selected mares into a season's mating plan.
 * buildHerdPlanInput filters each mare's crosses and lays the surviving pairs out as a
 * mare-by-stallion grid of merits; planHerd passes that grid to solveMatingPlan and sets the
 * answer beside each mare's own best stallion; csv() writes the resulting rows. The input and the
 * rows hold bare pointers to the CrossResult records, so the vector of crosses must outlive them
 * and stay where it is.
 */
#include "data/herd_mating_plan.h"

#include "data/herd_mating_plan_crosses.h"
#include "data/mating_engine.h"
#include "models/cross_result.h"
#include "models/csv_text.h"
#include "models/horse.h"
#include "models/name_key.h"
#include "models/number_format.h"
#include "models/pedigree_cross_table.h"

#include <QSet>

#include <algorithm>

namespace sorvane {

namespace {

// Decimals of a criterion's value in the export: whole points for the
// scores, hundredths for ΔF and BSI, thousandths for the MSTN fractions.
int exportDecimals(MatingSortKey key)
{
    // There is no default label, so a compiler can warn when a new criterion is not handled; the
    // return after the switch serves only a value outside the listed ones.
    switch (key) {
    case MatingSortKey::cs:
    case MatingSortKey::siblingsTc:
        return 0;
    case MatingSortKey::deltaF:
    case MatingSortKey::bsiMean:
        return 2;
    case MatingSortKey::intermedio:
    case MatingSortKey::sprinter:
    case MatingSortKey::fondista:
        return 3;
    }
    return 3;
}

QString optionalNumber(const std::optional<double> &value, int decimals)
{
    return value ? fmt::fixed(*value, decimals) : QString();
}

// A negative stallion means that the mare gets none: cross stays null and value empty. Any other
// number must belong to an allowed pair, because the grid holds null for the rest and the cross is
// dereferenced here.
HerdPlanRow rowFor(const HerdPlanInput &input, int mare, int stallion)
{
    HerdPlanRow row;
    row.mare = input.mareNames[mare];
    if (stallion >= 0) {
        row.cross = input.cross(mare, stallion);
        // Read from the cross again, not from the problem's merit, whose sign is turned for
        // criteria where lower is better.
        row.value = MatingEngine::valueOf(*row.cross, input.criterion);
    }
    return row;
}

HerdPlanFigures figuresOf(const std::vector<HerdPlanRow> &rows)
{
    HerdPlanFigures figures;
    QSet<QString> stallions;
    double deltaSum = 0;
    int deltaCount = 0;
    for (const HerdPlanRow &row : rows) {
        if (!row.cross)
            continue;
        ++figures.mares;
        figures.totalValue += row.value.value_or(0); // an allowed pair always has a value
        // Counted by name key, so two spellings that differ only in case or outer spaces are one
        // stallion.
        stallions.insert(nameKey(row.cross->stallion));
        if (row.cross->inbreedingDelta) {
            deltaSum += *row.cross->inbreedingDelta;
            ++deltaCount;
        }
    }
    // The mean divides by the crosses that have a ΔF, not by the mares planned: values 2, 4 and
    // none give 3, not 2. With no ΔF at all it stays empty instead of dividing by zero.
    if (deltaCount > 0)
        figures.meanDeltaF = deltaSum / deltaCount;
    figures.stallionsUsed = int(stallions.size());
    return figures;
}

} // namespace

// The same key fills the criterion column of the CSV and ends the export's file name, so changing
// one here changes both.
QString matingSortKeyName(MatingSortKey key)
{
    switch (key) {
    case MatingSortKey::cs:
        return QStringLiteral("cs");
    case MatingSortKey::deltaF:
        return QStringLiteral("deltaF");
    case MatingSortKey::bsiMean:
        return QStringLiteral("bsiMean");
    case MatingSortKey::intermedio:
        return QStringLiteral("intermedio");
    case MatingSortKey::sprinter:
        return QStringLiteral("sprinter");
    case MatingSortKey::fondista:
        return QStringLiteral("fondista");
    case MatingSortKey::siblingsTc:
        return QStringLiteral("siblingsTc");
    }
    return {};
}

int evenShareOfStallions(const HerdPlanCrosses &crosses, const std::vector<const Horse *> &mares)
{
    // A set of keys, so a mare selected twice does not raise the share.
    QSet<QString> mareKeys;
    mareKeys.reserve(qsizetype(mares.size()));
    for (const Horse *mare : mares) {
        if (mare)
            mareKeys.insert(nameKey(mare->name));
    }
    std::vector<char> withCrosses(std::size_t(crosses.stallionCount()), 0);
    int stallionCount = 0;
    for (const QString &mareKey : mareKeys) {
        for (const CrossResult *cross : crosses.ofMare(mareKey)) {
            // One flag per stallion number, taken by reference: the first cross that reaches him
            // adds to the count and sets the flag, later ones add nothing.
            char &seen = withCrosses[std::size_t(crosses.stallionOf(*cross))];
            stallionCount += seen ? 0 : 1;
            seen = 1;
        }
    }
    if (stallionCount == 0)
        return 1;
    const int mareCount = int(mareKeys.size());
    // Integer division rounded up: 10 mares and 4 stallions give (10 + 3) / 4 = 3. Mares without a
    // cross still count among the 10.
    return std::max(1, (mareCount + stallionCount - 1) / stallionCount);
}

int evenShareOfStallions(const std::vector<CrossResult> &crosses, const std::vector<const Horse *> &mares)
{
    return evenShareOfStallions(HerdPlanCrosses(crosses), mares);
}

HerdPlanInput buildHerdPlanInput(const std::vector<CrossResult> &crosses, const std::vector<const Horse *> &mares,
                                 const HerdPlanRequest &request)
{
    // The grouping is a temporary that ends with this call. The input can outlive it because its
    // pointers lead to the records in crosses, not into the grouping.
    return buildHerdPlanInput(HerdPlanCrosses(crosses), mares, request);
}

HerdPlanInput buildHerdPlanInput(const HerdPlanCrosses &crosses, const std::vector<const Horse *> &mares,
                                 const HerdPlanRequest &request)
{
    HerdPlanInput input;
    input.criterion = request.criterion;
    input.maxMaresPerStallion = request.maxMaresPerStallion;

    // Each mare's candidates as the advisor ranks them: filtered, and only
    // those with a value for the criterion, the crosses matched by name key as
    // the advisor matches a picked animal. The affected-foal risk is known
    // per cross already; the other filters are the advisor's own.
    MatingFilters otherFilters = request.filters;
    otherFilters.hideAffectedRisk = false;
    struct Allowed
    {
        const CrossResult *cross;
        int stallion; // the stallion's number among the grouped crosses
        double value;
    };
    // Runs parallel to input.mareNames: each mare that is kept adds one entry to both, even when
    // no cross is left for her, so index i means the same mare in each. Nulls and repeats are
    // skipped before either list grows.
    std::vector<std::vector<Allowed>> allowed;
    allowed.reserve(mares.size());
    QSet<QString> seenMares;
    seenMares.reserve(qsizetype(mares.size()));
    // Per stallion number, his name as first met among the allowed pairs; null while not met.
    std::vector<const QString *> stallionName(std::size_t(crosses.stallionCount()), nullptr);
    std::vector<int> stallionsMet;
    MatingEngine::CrossList candidates;
    for (const Horse *mare : mares) {
        if (!mare)
            continue;
        const QString key = nameKey(mare->name);
        if (seenMares.contains(key))
            continue;
        seenMares.insert(key);
        input.mareNames << mare->name;
        candidates.clear();
        for (const CrossResult *cross : crosses.ofMare(key)) {
            if (!request.filters.hideAffectedRisk || !crosses.hasAffectedRisk(*cross))
                candidates.push_back(cross);
        }
        std::vector<Allowed> kept;
        for (const CrossResult *cross : MatingEngine::applyFilters(candidates, otherFilters)) {
            const std::optional<double> value = MatingEngine::valueOf(*cross, request.criterion);
            // A cross without a value has no merit to compare, so the pair is left out just like a
            // filtered one.
            if (!value)
                continue;
            const int stallion = crosses.stallionOf(*cross);
            kept.push_back({cross, stallion, *value});
            if (!stallionName[std::size_t(stallion)]) {
                stallionName[std::size_t(stallion)] = &cross->stallion;
                stallionsMet.push_back(stallion);
            }
        }
        allowed.push_back(std::move(kept));
    }

    // The stallions by name, then by key.
    std::sort(stallionsMet.begin(), stallionsMet.end(), [&](int a, int b) {
        const QString &nameA = *stallionName[std::size_t(a)];
        const QString &nameB = *stallionName[std::size_t(b)];
        if (nameA != nameB)
            return nameA < nameB;
        return crosses.stallionKey(a) < crosses.stallionKey(b);
    });
    // Leads from a stallion's number to his column in the sorted names. If number 0 is "Zar", 1
    // was never met and 2 is "Alba", the entries become 1, -1 and 0; the -1 is not read below,
    // since each kept pair has marked its stallion as met.
    std::vector<int> stallionIndex(std::size_t(crosses.stallionCount()), -1);
    input.stallionNames.reserve(qsizetype(stallionsMet.size()));
    for (const int stallion : stallionsMet) {
        stallionIndex[std::size_t(stallion)] = int(input.stallionNames.size());
        input.stallionNames << *stallionName[std::size_t(stallion)];
    }

    const int mareCount = int(input.mareNames.size());
    const int stallionCount = int(input.stallionNames.size());
    input.problem = MatingPlanProblem(mareCount, stallionCount, request.maxMaresPerStallion);
    input.crosses.assign(std::size_t(mareCount) * std::size_t(stallionCount), nullptr);
    // Turning the sign lets the solver and the first-choice search both look for the highest
    // merit: values 3 and 5 become -3 and -5, and 3 wins.
    const bool negate = lowerFirst(request.criterion);
    for (int i = 0; i < mareCount; ++i) {
        for (const Allowed &pair : allowed[std::size_t(i)]) {
            const int j = stallionIndex[std::size_t(pair.stallion)];
            // Row by row, as HerdPlanInput::cross reads it: with 5 stallions, mare 2 and stallion
            // 1 land at 2 * 5 + 1 = 11. Cross and merit are written together, so a repeated pair
            // keeps both from the same record.
            input.crosses[std::size_t(i * stallionCount + j)] = pair.cross; // a later record replaces an earlier
            input.problem.set(i, j, negate ? -pair.value : pair.value);
        }
    }
    return input;
}

HerdMatingPlan planHerd(const HerdPlanInput &input)
{
    HerdMatingPlan plan;
    plan.criterion = input.criterion;
    plan.maxMaresPerStallion = input.maxMaresPerStallion;
    const MatingPlanProblem &p = input.problem;

    const MatingPlanSolution solution = solveMatingPlan(p);
    for (int i = 0; i < p.mareCount; ++i)
        plan.rows.push_back(rowFor(input, i, solution.stallionOf[std::size_t(i)]));
    plan.figures = figuresOf(plan.rows);

    for (int i = 0; i < p.mareCount; ++i) {
        int best = -1;
        for (int j = 0; j < p.stallionCount; ++j) {
            // The maximum per stallion plays no part here. The strict comparison keeps the
            // earliest column on a tie, which is the first by name: merits 7, 9, 9 choose column
            // 1. Testing best < 0 first keeps -1 from being used as an index.
            if (p.allowed(i, j) && (best < 0 || p.meritOf(i, j) > p.meritOf(i, best)))
                best = j;
        }
        plan.firstChoices.push_back(rowFor(input, i, best));
        // Columns are compared, not merits, so a mare given an equally good stallion other than
        // her first choice counts too. One without an allowed stallion does not.
        if (best >= 0 && solution.stallionOf[std::size_t(i)] != best)
            ++plan.maresAwayFromFirstChoice;
    }
    plan.firstChoiceFigures = figuresOf(plan.firstChoices);
    return plan;
}

QByteArray HerdMatingPlan::csv() const
{
    CsvText csv;
    csv.appendLine(QStringList{QStringLiteral("mare"), QStringLiteral("stallion"), QStringLiteral("criterion"),
                               QStringLiteral("value"), QStringLiteral("delta_f"), QStringLiteral("relationship"),
                               QStringLiteral("gate")});
    const QString criterionName = matingSortKeyName(criterion);
    for (const HerdPlanRow &row : rows) {
        if (!row.cross) {
            // Six empty fields after the name keep the line as wide as the seven-column header.
            csv.appendLine(QStringList{row.mare, {}, {}, {}, {}, {}, {}});
            continue;
        }
        // The relationship the close-relative chip names: only one with a gate is reported; without a pedigree
        // code or a genomic equivalent it is plainly "related".
        const std::optional<CrossRelationship> &r = row.cross->relationship;
        const bool reported = r && r->gate;
        // The pedigree code comes first, then the equivalent, then the plain word. Both this and
        // the gate below dereference r only when reported is true, which implies that r and its
        // gate exist.
        const QString relationship =
            reported ? r->code.value_or(r->equivalent.value_or(QStringLiteral("related"))) : QString();
        const QString gate = reported ? *r->gate : QString();
        csv.appendLine(QStringList{row.mare, row.cross->stallion, criterionName,
                                   optionalNumber(row.value, exportDecimals(criterion)),
                                   optionalNumber(row.cross->inbreedingDelta, 2), relationship, gate});
    }
    return csv.bytes();
}

QString HerdMatingPlan::exportFileName() const
{
    return QStringLiteral("Plan_de_cruzas_") + matingSortKeyName(criterion) + QStringLiteral(".csv");
}

} // namespace sorvane
