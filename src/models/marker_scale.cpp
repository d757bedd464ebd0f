/*
 * Translates stored marker results into a label in the chosen language and a colour. The speed
 * gene, temperament and coat methods each pass a small table to one shared lookup, which ignores
 * case and falls back to the stored text in white. The disease method does its own case-sensitive
 * comparisons instead.
 */
#include "models/marker_scale.h"

#include "models/palette.h"

#include <initializer_list>

namespace sorvane {

namespace {

struct Translation
{
    // The list and its views do not own their text; they refer to data set up at the call, so a
    // Translation must not be kept after the lookup returns.
    std::initializer_list<QStringView> stored; // lower-case forms that match
    Band band;
};

Reading translated(const QString &stored, Language language, std::initializer_list<Translation> table)
{
    // Only the stored value is lowered, so a table form containing a capital would never match.
    const QString key = stored.toLower();
    for (const Translation &t : table) {
        for (const QStringView form : t.stored) {
            if (key == form)
                return {t.band.label.in(language), t.band.color};
        }
    }
    // Returns the text as it was stored, not the lowered key, so its capitals survive.
    return {stored, palette::white};
}

} // namespace

Reading MarkerScale::mstn(const QString &stored, Language language)
{
    return translated(stored, language,
                      {{{u"sprinter"}, {Text::same(u"Sprinter"), palette::sprinterYellow}},
                       {{u"intermedio", u"intermediate"}, {{u"Intermedio", u"Intermediate"}, palette::good}},
                       {{u"fondista", u"stayer"}, {{u"Fondista", u"Stayer"}, palette::cyanBlue}}});
}

Reading MarkerScale::temperament(const QString &stored, Language language)
{
    return translated(stored, language,
                      {{{u"curioso"}, {{u"Curioso", u"Curious"}, palette::good}},
                       {{u"vigilante"}, {{u"Vigilante", u"Alert"}, palette::caution}},
                       {{u"vigilante++"}, {{u"Vigilante +", u"Alert +"}, palette::bad}}});
}

// Accented and unaccented spellings are listed separately because lowering the case keeps the
// accent. Known values are white too, so colour does not tell them from unknown ones.
Reading MarkerScale::coatExtension(const QString &stored, Language language)
{
    return translated(stored, language,
                      {{{u"alazán", u"alazan"}, {{u"Alazán (TT)", u"Chestnut (TT)"}, palette::white}},
                       {{u"zaino con alazán", u"zaino con alazan"},
                        {{u"Zaino portador de alazán (TC)", u"Bay, chestnut carrier (TC)"}, palette::white}},
                       {{u"zaino puro"}, {{u"Zaino (CC)", u"Bay (CC)"}, palette::white}}});
}

Reading MarkerScale::coatAgouti(const QString &stored, Language language)
{
    return translated(stored, language,
                      {{{u"claro"}, {{u"Claro (II)", u"Light (II)"}, palette::white}},
                       {{u"tostado"}, {{u"Tostado (DI)", u"Medium (DI)"}, palette::white}},
                       {{u"obscuro"}, {{u"Oscuro (DD)", u"Brown (DD)"}, palette::white}}});
}

Reading MarkerScale::disease(const QString &stored, Language language)
{
    // Whole strings are compared, so "Portador" cannot match "Portador++" and the order of these
    // tests does not matter.
    if (stored == u"Portador++")
        return {Text{u"En riesgo", u"At risk"}.in(language), palette::bad};
    if (stored == u"Portador")
        return {Text{u"Portador", u"Carrier"}.in(language), palette::caution};
    if (stored == u"Libre")
        return {Text{u"Libre", u"Clear"}.in(language), palette::good};
    return {stored, palette::good};
}

quint32 MarkerScale::bsiColor()
{
    return palette::brandGreen;
}

} // namespace sorvane
