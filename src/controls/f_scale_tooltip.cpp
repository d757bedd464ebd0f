/*
 * Words the bands of the four F scales, singly, with a closing remark for a tooltip, or as a list.
 * The ranges come from the scale models, so the texts follow a change made there.
 */
#include "controls/f_scale_tooltip.h"

#include "l10n/texts/controls_texts.h"
#include "models/cross_scale.h"
#include "models/inbreeding_scale.h"
#include "models/pedigree_f_scale.h"

#include <QStringList>

namespace sorvane {

QString fScaleBands(FScale scale, Language language)
{
    namespace t = texts::controls;
    switch (scale) {
    // This legend comes as separate entries and is joined here; the other scales supply theirs
    // ready-made.
    case FScale::profile: {
        QStringList entries;
        for (const auto &entry : InbreedingScale::pedigreeLegend(language))
            entries << entry.text;
        return t::fBandsProfile.in(language, entries.join(QStringLiteral(", ")));
    }
    case FScale::simulator:
        return t::fBandsSimulator.in(language, CrossScale::pedigreeFLegend(language));
    case FScale::pedigreeCross:
        return t::fBandsPedigreeCross.in(language, PedigreeFScale::legend(language, true));
    case FScale::tree:
        return t::fBandsTree.in(language, PedigreeFScale::legend(language, false));
    }
    // Reached just for a value outside the enumeration.
    return {};
}

QString fScaleTooltip(FScale scale, Language language)
{
    return fScaleBands(scale, language) + u' ' + texts::controls::fBandsOwnScale.in(language);
}

QString allFScales(Language language)
{
    // The general remark comes first, so the result has five entries for four scales.
    QStringList lines{texts::controls::fBandsOwnScale.in(language)};
    for (const FScale scale : {FScale::profile, FScale::simulator, FScale::pedigreeCross, FScale::tree})
        lines << fScaleBands(scale, language);
    return lines.join(u'\n');
}

// The identifiers are matched exactly, including case.
bool explainsFScales(const QString &infoId)
{
    return infoId == u"inb_p" || infoId == u"inb_compare" || infoId == u"kinship";
}

} // namespace sorvane
