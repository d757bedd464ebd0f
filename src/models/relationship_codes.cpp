/*
 * Turns a stored relationship code into display text by scanning a fixed table of code and label
 * pairs and taking the first exact match.
 */
#include "models/relationship_codes.h"

#include "l10n/texts/controls_texts.h"

namespace sorvane {

namespace {

struct CodeLabel
{
    // A view on a literal, so the table owns no text and can be constexpr.
    QStringView code;
    Text label;
};

constexpr CodeLabel kCodes[] = {
    {u"dam_mother_of_sire", texts::controls::motherSon},
    {u"sire_father_of_dam", texts::controls::fatherDaughter},
    {u"full_sibs", texts::controls::fullSiblings},
    {u"sire_grandsire_of_dam", texts::controls::grandsireGranddaughter},
    {u"dam_granddam_of_sire", texts::controls::granddamGrandson},
    {u"half_sibs", texts::controls::halfSiblings},
    {u"full_avuncular", texts::controls::fullAvuncular},
    {u"half_avuncular", texts::controls::halfAvuncular},
    {u"first_cousins", texts::controls::firstCousins},
    {u"half_first_cousins", texts::controls::halfFirstCousins},
};

} // namespace

QString relationshipCodeLabel(QStringView code, Language language)
{
    for (const CodeLabel &entry : kCodes) {
        if (code == entry.code)
            return entry.label.in(language);
    }
    // toString makes a copy, so the result does not depend on the caller's view.
    return code.toString();
}

} // namespace sorvane
