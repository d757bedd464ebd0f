/*
 * Turns the genetic markers of a horse record into display rows. genomicRows tests the optional
 * markers in a fixed order and appends one row for each that is set, so the order of its tests is
 * the order on screen. Most values go through translated, which looks them up in a small table
 * passed with the call, and the two disease markers go through disease, which marks its rows to be
 * drawn as chips. A value without a translation is shown as stored.
 */
#include "screens/animal_profile/genomic_rows.h"

#include "models/horse.h"
#include "theme/colors.h"

#include <optional>

namespace sorvane {

namespace {

// The list of forms does not own its array, which lives only as long as the call the table is
// written in, so a Translation must not be kept after that call.
struct Translation
{
    std::initializer_list<const char16_t *> stored; // lower-case forms that match
    const char16_t *es;
    const char16_t *en;
    quint32 color;
};

GenomicRow translated(Language language, const QString &label, const char *infoId, const QString &value,
                      std::initializer_list<Translation> table, quint32 otherColor)
{
    // "Fondista" and "FONDISTA" both become "fondista". A table form containing a capital letter
    // would never match.
    const QString key = value.toLower();
    for (const Translation &t : table) {
        for (const char16_t *form : t.stored) {
            if (key == QStringView(form))
                return {label, QLatin1StringView(infoId), pick(language, t.es, t.en), t.color, false};
        }
    }
    // Returns the original value, not the lower-cased key, so an unknown text keeps its spelling.
    return {label, QLatin1StringView(infoId), value, otherColor, false};
}

GenomicRow disease(Language language, const QString &label, const char *infoId, const QString &value)
{
    // Each test compares the whole text, so "Portador" does not also catch "Portador++" and the
    // order of the tests is free.
    if (value == u"Portador++")
        return {label, QLatin1StringView(infoId), pick(language, u"En riesgo", u"At risk"), color::bad, true};
    if (value == u"Portador")
        return {label, QLatin1StringView(infoId), pick(language, u"Portador", u"Carrier"), color::caution, true};
    if (value == u"Libre")
        return {label, QLatin1StringView(infoId), pick(language, u"Libre", u"Clear"), color::good, true};
    return {label, QLatin1StringView(infoId), value, color::good, true};
}

} // namespace

std::vector<GenomicRow> genomicRows(const Horse &h, Language l)
{
    std::vector<GenomicRow> rows;
    // A stored "Stayer" is lowered to "stayer", meets the second form of the third entry and is
    // shown as "Fondista" in Spanish or "Stayer" in English.
    if (h.mstn)
        rows.push_back(translated(l, pick(l, u"Miostatina (MSTN)", u"Myostatin (MSTN)"), "MSTN", *h.mstn,
                                  {{{u"sprinter"}, u"Sprinter", u"Sprinter", 0xFFFFD600},
                                   {{u"intermedio", u"intermediate"}, u"Intermedio", u"Intermediate", 0xFF66BB6A},
                                   {{u"fondista", u"stayer"}, u"Fondista", u"Stayer", 0xFF29B6F6}},
                                  color::white));
    if (h.temperament)
        rows.push_back(translated(l, pick(l, u"Temperamento", u"Temperament"), "temperament", *h.temperament,
                                  {{{u"curioso"}, u"Curioso", u"Curious", 0xFF66BB6A},
                                   {{u"vigilante"}, u"Vigilante", u"Alert", 0xFFFFB74D},
                                   {{u"vigilante++"}, u"Vigilante +", u"Alert +", 0xFFEF5350}},
                                  color::white));
    // The field only decides whether the row appears; its text comes from bsiLabel() and needs no
    // table.
    if (h.bsi)
        rows.push_back({pick(l, u"Índice de tamaño corporal (BSI)", u"Body Size Index (BSI)"), QStringLiteral("BSI"),
                        h.bsiLabel(), 0xFF1B5E20, false});
    // Lower-casing leaves accents in place, so the spellings with and without them are listed
    // separately.
    if (h.coatAlazan)
        rows.push_back(translated(l, pick(l, u"Capa — locus Extensión", u"Coat — Extension locus"), "coat_extension",
                                  *h.coatAlazan,
                                  {{{u"alazán", u"alazan"}, u"Alazán (TT)", u"Chestnut (TT)", color::white},
                                   {{u"zaino con alazán", u"zaino con alazan"}, u"Zaino portador de alazán (TC)",
                                    u"Bay, chestnut carrier (TC)", color::white},
                                   {{u"zaino puro"}, u"Zaino (CC)", u"Bay (CC)", color::white}},
                                  color::white));
    if (h.coatZaino)
        rows.push_back(translated(l, pick(l, u"Capa — tono Agouti", u"Coat — Agouti shade"), "coat_agouti",
                                  *h.coatZaino,
                                  {{{u"claro"}, u"Claro (II)", u"Light (II)", color::white},
                                   {{u"tostado"}, u"Tostado (DI)", u"Medium (DI)", color::white},
                                   {{u"obscuro"}, u"Oscuro (DD)", u"Brown (DD)", color::white}},
                                  color::white));
    if (h.hepaticFibrosis)
        rows.push_back(disease(l, pick(l, u"Fibrosis Hepática", u"Hepatic Fibrosis"), "hepatic_fibrosis",
                               *h.hepaticFibrosis));
    if (h.wffs)
        rows.push_back(disease(l, QStringLiteral("WFFS"), "WFFS", *h.wffs));
    return rows;
}

} // namespace sorvane
