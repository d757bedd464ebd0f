/*
 * Supplies the fixed grouping of glossary entry ids under section keys and titles, as one shared
 * read-only table that callers reach by reference.
 */
#include "screens/glossary_sections.h"

#include "l10n/texts/glossary_screen_texts.h"

namespace sorvane {

const std::vector<GlossarySection> &glossarySections()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls build nothing. C++ runs this initialization once even when several
    // threads reach it together.
    static const std::vector<GlossarySection> sections = {
        {QStringLiteral("scores"),
         texts::glossaryScreen::scores,
         {"CS",          "CS_avg",  "PS",      "TCS",          "PLI",        "class",      "HCP_max",  "HCP_mean",
          "matches",     "seasons", "debut",   "retirement",   "nAwards",    "rei",        "big_game", "durability",
          "concordance", "tc_pct",  "avg_hcp", "breeding_idx", "prepotency", "tc_siblings"}},
        {QStringLiteral("inbreeding"),
         texts::glossaryScreen::inbreeding,
         {"inb_g", "inb_p", "inb_compare", "dF", "diversity", "kinship"}},
        {QStringLiteral("genes"),
         texts::glossaryScreen::genes,
         {"MSTN", "BSI", "temperament", "coat_extension", "coat_agouti", "DW20", "confidence", "genotyping_priority"}},
        {QStringLiteral("health"), texts::glossaryScreen::health, {"disease", "WFFS", "hepatic_fibrosis"}},
        {QStringLiteral("structure"), texts::glossaryScreen::structure, {"pca"}},
    };
    return sections;
}

} // namespace sorvane
