/*
 * Turns the reason codes of a cross into sentences of the chosen language. A fixed table pairs
 * each known code with its text; reasonLines walks the stored codes, looks each one up there and
 * fills in its value. The result is finished text for one language, so another language needs a
 * new call.
 */
#include "models/reason_lines.h"

#include "l10n/texts/genomic_crosses_texts.h"
#include "models/cross_result.h"

namespace sorvane {

namespace {

struct CodedLine
{
    QStringView code;
    Text text;
};

constexpr CodedLine kLines[] = {
    {u"deltaReduces", texts::genomicCrosses::reasonDeltaReduces},
    {u"deltaModest", texts::genomicCrosses::reasonDeltaModest},
    {u"deltaModerate", texts::genomicCrosses::reasonDeltaModerate},
    {u"deltaHigh", texts::genomicCrosses::reasonDeltaHigh},
    {u"mstnStrongAg", texts::genomicCrosses::reasonMstnStrongAg},
    {u"mstnHighAa", texts::genomicCrosses::reasonMstnHighAa},
    {u"mstnProfile", texts::genomicCrosses::reasonMstnProfile},
    {u"diseaseRisk", texts::genomicCrosses::reasonDiseaseRisk},
    {u"diseaseClear", texts::genomicCrosses::reasonDiseaseClear},
    {u"sibNone", texts::genomicCrosses::reasonSibNone},
    {u"sibTc", texts::genomicCrosses::reasonSibTc},
    {u"sibGhost", texts::genomicCrosses::reasonSibGhost},
    {u"sibPlayedNoTc", texts::genomicCrosses::reasonSibPlayedNoTc},
};

} // namespace

QStringList reasonLines(const CrossResult &cross, Language language)
{
    // The test is on the codes, not on the lines they give: a cross whose codes are all unknown
    // yields an empty list.
    if (cross.reasonCodes.empty())
        return cross.reasons;
    QStringList lines;
    for (const ReasonCode &reason : cross.reasonCodes) {
        for (const CodedLine &line : kLines) {
            if (reason.code != line.code)
                continue;
            const QString text = line.text.in(language);
            // Codes without a value have no placeholder; the others take the
            // value as stored, the empty text when it is absent.
            lines << (text.contains(QStringLiteral("%1")) ? text.arg(reason.v.value_or(QString())) : text);
            // The codes in the table are distinct, so the search can stop here. A code stored
            // twice gives its line twice.
            break;
        }
    }
    return lines;
}

} // namespace sorvane
