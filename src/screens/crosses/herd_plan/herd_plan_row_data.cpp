/*
 * Turns one planned row and the mare's first choice into the texts and colours of a table row.
 * unplannedReason decides first whether she has a stallion; without one, make stops at a note
 * giving the reason, and otherwise it fills in the figures, the relative chip and perhaps a note
 * on her first choice.
 */
#include "screens/crosses/herd_plan/herd_plan_row_data.h"

#include "controls/close_relative.h"
#include "data/herd_mating_plan.h"
#include "l10n/texts/herd_plan_texts.h"
#include "models/cross_result.h"
#include "models/mating_scale.h"
#include "models/name_key.h"
#include "models/palette.h"
#include "models/pedigree_cross_table.h"

namespace sorvane {

namespace {

QString valueText(MatingSortKey criterion, const std::optional<double> &value)
{
    return value ? MatingScale::formatValue(criterion, *value) : QStringLiteral("—");
}

} // namespace

// The order of the checks matters: a mare without any cross on record also has no first choice, so
// testing hasCrosses later would report her as filtered.
UnplannedReason unplannedReason(const HerdPlanRow &planned, const HerdPlanRow &firstChoice, bool hasCrosses)
{
    if (planned.cross)
        return UnplannedReason::none;
    if (!hasCrosses)
        return UnplannedReason::noCrosses;
    // Her first choice exists whenever any cross of hers survives the filters.
    return firstChoice.cross ? UnplannedReason::stallionsFull : UnplannedReason::filtered;
}

HerdPlanRowData HerdPlanRowData::make(const HerdPlanRow &planned, const HerdPlanRow &firstChoice,
                                      MatingSortKey criterion, bool hasCrosses, Language language)
{
    namespace t = texts::herdPlan;
    HerdPlanRowData d;
    d.mare = planned.mare;
    // Set before the early returns because the layout needs it for unplanned rows too: the note
    // starts at the stallion column, whose position depends on this flag.
    d.deltaFColumn = criterion != MatingSortKey::deltaF;
    d.reason = unplannedReason(planned, firstChoice, hasCrosses);
    switch (d.reason) {
    case UnplannedReason::none:
        break;
    case UnplannedReason::noCrosses:
        d.note = t::unplannedNoCrosses.in(language);
        return d;
    case UnplannedReason::filtered:
        d.note = t::unplannedFiltered.in(language);
        return d;
    case UnplannedReason::stallionsFull:
        d.note = t::unplannedFull.in(language);
        return d;
    }
    const CrossResult &cross = *planned.cross;
    d.stallion = cross.stallion;
    d.value = valueText(criterion, planned.value);
    d.valueColor = planned.value ? MatingScale::chipColor(criterion, *planned.value) : palette::muted;
    if (d.deltaFColumn) {
        d.deltaF = valueText(MatingSortKey::deltaF, cross.inbreedingDelta);
        d.deltaFColor = cross.inbreedingDelta ? MatingScale::chipColor(MatingSortKey::deltaF, *cross.inbreedingDelta)
                                              : palette::muted;
    }
    // A cross without a relationship is passed on as null. The dereference below relies on
    // closeRelativeShort giving no chip in that case.
    const CrossRelationship *relationship = cross.relationship ? &*cross.relationship : nullptr;
    if (const auto chip = closeRelativeShort(language, relationship)) {
        d.relative = *chip;
        d.relativeColor = closeRelativeColor(*relationship);
    }
    // Names are compared by key rather than by spelling, so two spellings with one key count as
    // the same stallion and add no note.
    if (firstChoice.cross
        && nameKey(firstChoice.cross->stallion) != nameKey(cross.stallion))
        d.note = t::firstChoiceWas.in(language, firstChoice.cross->stallion, valueText(criterion, firstChoice.value));
    return d;
}

} // namespace sorvane
