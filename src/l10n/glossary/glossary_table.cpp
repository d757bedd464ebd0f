#include "l10n/glossary.h"

#include "l10n/glossary/career_entries.h"
#include "l10n/glossary/gene_entries.h"
#include "l10n/glossary/health_entries.h"
#include "l10n/glossary/inbreeding_entries.h"
#include "l10n/glossary/progeny_entries.h"
#include "l10n/glossary/score_entries.h"
#include "l10n/glossary/structure_entries.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace sorvane {

namespace {

// Ids that no section of the glossary screen lists: "HCP" is the short id of
// the maximum rider handicap, so that either id opens the same entry.
constexpr GlossaryEntry shortIdEntries[] = {
    {
        .id = u"HCP",
        .title = glossary::maxRiderHcpTitle,
        .whatItIs = glossary::maxRiderHcpWhatItIs,
        .whatItMeasures = glossary::maxRiderHcpWhatItMeasures,
        .reliability = glossary::maxRiderHcpReliability,
        .stars = glossary::maxRiderHcpStars,
    },
};

template<std::size_t... Sizes>
constexpr auto joined(const GlossaryEntry (&...parts)[Sizes])
{
    std::array<GlossaryEntry, (Sizes + ...)> all{};
    auto next = all.begin();
    ((next = std::copy(std::begin(parts), std::end(parts), next)), ...);
    return all;
}

// The sections in the glossary screen's order, then the short ids.
constexpr auto table =
    joined(glossary::scoreEntries, glossary::careerEntries, glossary::progenyEntries, glossary::inbreedingEntries,
           glossary::geneEntries, glossary::healthEntries, glossary::structureEntries, shortIdEntries);

} // namespace

std::span<const GlossaryEntry> glossaryTable()
{
    return table;
}

} // namespace sorvane
