#include "screens/glossary_sections.h"

namespace sorvane {

const std::vector<GlossarySection> &glossarySections()
{
    static const std::vector<GlossarySection> sections = {
        {QStringLiteral("scores"), u"Puntajes", u"Scores",
         {"CS", "CS_avg", "PS", "TCS", "PLI", "class", "HCP_max", "HCP_mean", "matches", "seasons", "debut",
          "retirement", "nAwards", "rei", "big_game", "durability", "concordance", "tc_pct", "avg_hcp",
          "breeding_idx", "prepotency", "tc_siblings"}},
        {QStringLiteral("inbreeding"), u"Consanguinidad y parentesco", u"Inbreeding and relatedness",
         {"inb_g", "inb_p", "inb_compare", "dF", "diversity", "kinship"}},
        {QStringLiteral("genes"), u"Genes y caracteres", u"Genes and traits",
         {"MSTN", "BSI", "temperament", "coat_extension", "coat_agouti", "DW20", "confidence", "genotyping_priority"}},
        {QStringLiteral("health"), u"Salud", u"Health", {"disease", "WFFS", "hepatic_fibrosis"}},
        {QStringLiteral("structure"), u"Estructura", u"Structure", {"pca"}},
    };
    return sections;
}

} // namespace sorvane
