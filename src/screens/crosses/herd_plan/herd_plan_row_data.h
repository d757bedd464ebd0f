#pragma once

#include "l10n/language.h"
#include "models/mating.h"

#include <QString>

namespace sorvane {

struct HerdPlanRow;

// Why a selected mare has no stallion in the plan.
enum class UnplannedReason {
    none, // she has one
    noCrosses, // no cross of hers is on record
    filtered, // the filters drop every cross of hers, or none has a value for the criterion
    stallionsFull, // her allowed stallions were given to other mares up to the maximum
};

// The reason follows from her plan row, her first choice (which ignores the
// maximum per stallion) and whether any cross of hers is on record.
UnplannedReason unplannedReason(const HerdPlanRow &planned, const HerdPlanRow &firstChoice, bool hasCrosses);

// What one row of the plan's table shows, in one language.
struct HerdPlanRowData
{
    QString mare;
    QString stallion; // empty when she has none
    QString value; // the criterion's value as the advisor writes it
    quint32 valueColor = 0; // the colour of the advisor's chip for that value
    QString deltaF; // "—" when the cross has none; empty when ΔF is the criterion
    quint32 deltaFColor = 0;
    bool deltaFColumn = true; // false when ΔF is the criterion: the value column already is ΔF
    QString relative; // the close-relative chip; empty without one
    quint32 relativeColor = 0;
    // Under a planned row: her first choice when the plan gives her another
    // stallion. For an unplanned mare: the reason, in place of the stallion.
    QString note;
    UnplannedReason reason = UnplannedReason::none;

    bool planned() const { return reason == UnplannedReason::none; }

    static HerdPlanRowData make(const HerdPlanRow &planned, const HerdPlanRow &firstChoice, MatingSortKey criterion,
                                bool hasCrosses, Language language);
};

} // namespace sorvane
