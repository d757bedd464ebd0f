/*
 * Holds the fixed table that assigns entry ids to the glossary's sections. The order of the rows
 * and of the ids within them is the order on screen, because the screens walk both as they stand.
 */
#include "screens/glossary/glossary_sections.h"

#include "l10n/texts/glossary_screen_texts.h"

namespace sorvane {

using namespace Qt::StringLiterals;

const std::vector<GlossarySection> &glossarySections()
{
    // The table is built on the first call and lives until the program ends, so references into it
    // stay valid. Each id must be spelled exactly as glossaryEntry() knows it, since an id it does
    // not find gets no tile. The key also goes into the heading's object name: "scores" gives
    // "section_scores".
    static const std::vector<GlossarySection> sections = {
        {u"scores"_s,
         texts::glossaryScreen::scores,
         {u"CS"_s,      u"CS_avg"_s,       u"PS"_s,         u"TCS"_s,        u"PLI"_s,         u"class"_s,
          u"HCP_max"_s, u"HCP_mean"_s,     u"matches"_s,    u"seasons"_s,    u"debut"_s,       u"retirement"_s,
          u"nAwards"_s, u"rei"_s,          u"big_game"_s,   u"durability"_s, u"concordance"_s, u"tc_pct"_s,
          u"avg_hcp"_s, u"breeding_idx"_s, u"prepotency"_s, u"tc_siblings"_s}},
        {u"inbreeding"_s,
         texts::glossaryScreen::inbreeding,
         {u"inb_g"_s, u"inb_p"_s, u"inb_compare"_s, u"dF"_s, u"diversity"_s, u"kinship"_s}},
        {u"genes"_s,
         texts::glossaryScreen::genes,
         {u"MSTN"_s, u"BSI"_s, u"temperament"_s, u"coat_extension"_s, u"coat_agouti"_s, u"DW20"_s, u"confidence"_s,
          u"genotyping_priority"_s}},
        {u"health"_s, texts::glossaryScreen::health, {u"disease"_s, u"WFFS"_s, u"hepatic_fibrosis"_s}},
        {u"structure"_s, texts::glossaryScreen::structure, {u"pca"_s}},
    };
    return sections;
}

} // namespace sorvane
