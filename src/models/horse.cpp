/*
 * Builds a Horse from one JSON object, taking id, name and sex through the require calls and the
 * other fields through optional ones, and formats its BSI for display.
 */
#include "models/horse.h"

#include "json/json_reader.h"
#include "models/number_format.h"

namespace sorvane {

QString Horse::bsiLabel() const
{
    // Tests whether a value is present, not its size, so a BSI of 0 is still shown as a number.
    return bsi ? fmt::fixed(*bsi, 1) : QStringLiteral("—");
}

Horse Horse::fromJson(const json::Object &o)
{
    Horse h;
    h.id = o.requireText("id");
    h.name = o.requireText("name");
    h.sex = o.requireText("sex");
    h.birthYear = o.optionalInteger("birthYear");
    h.sire = o.optionalText("sire");
    h.dam = o.optionalText("dam");
    h.mstn = o.optionalText("mstn");
    h.temperament = o.optionalText("temperament");
    h.inbreeding = o.optionalFraction("inbreeding");
    h.inbreedingPed = o.optionalFraction("inbreedingPed");
    h.bsi = o.optionalNumber("bsi");
    h.coatAlazan = o.optionalText("coatAlazan");
    h.coatZaino = o.optionalText("coatZaino");
    h.hepaticFibrosis = o.optionalText("hepaticFibrosis");
    h.wffs = o.optionalText("wffs");
    h.cs = o.optionalTruncatedInt("cs");
    h.genotypeSource = o.optionalText("genotypeSource");
    return h;
}

} // namespace sorvane
