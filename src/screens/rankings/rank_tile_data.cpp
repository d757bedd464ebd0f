/*
 * Turns one ranking entry into the texts, colours and fractions of a tile in one language. Labels
 * go through the translate callback, which is called without a check and so has to be set; the
 * badge and known-name callbacks may be empty.
 */
#include "screens/rankings/rank_tile_data.h"

#include "l10n/texts/rankings_texts.h"
#include "models/ranking_scale.h"

namespace sorvane {

RankTileData RankTileData::make(const RankingEntry &entry, BarBasis basis, const RankTileActions &actions,
                                Language language)
{
    RankTileData d;
    d.rank = QString::number(entry.rank);
    d.rankPixelSize = RankingScale::rankPixelSize(entry.rank);
    d.accent = RankingScale::accent(entry.role, entry.breakdown);
    if (entry.role == u"sire")
        d.sexSign = QStringLiteral("♂");
    else if (entry.role == u"dam")
        d.sexSign = QStringLiteral("♀");
    d.name = entry.name;
    if (actions.badgesFor)
        d.badges = actions.badgesFor(entry, language);
    d.span = entry.spanLabel;
    d.bar = RankingScale::barLength(entry.barFraction);
    d.value = entry.valueLabel;
    // This tests for presence, not value, so a sample of 0 still gets its text.
    if (entry.sampleN)
        d.sample = texts::rankings::sampleSize.in(language, *entry.sampleN);

    d.chips.reserve(entry.breakdown.size());
    for (const RankingStat &line : entry.breakdown) {
        Chip chip;
        chip.label = actions.translate(line.key, language);
        chip.value = line.value;
        chip.border = RankingScale::chipBorder(line.classTier);
        // A key the label table does not know is an animal's name.
        if (chip.label == line.key) {
            chip.name = line.key;
            // Without a known-name callback the chip becomes an add chip; a link needs the
            // callback to confirm the name.
            chip.kind = actions.isKnownName && actions.isKnownName(line.key) ? Chip::Kind::link : Chip::Kind::add;
        }
        d.chips.push_back(std::move(chip));
    }
    // Left empty otherwise, which makes the layout leave out the note and its space.
    if (basis == BarBasis::topOfList)
        d.barRelative = actions.translate(QStringLiteral("barRelative"), language);
    d.openProfile = actions.translate(QStringLiteral("openProfile"), language);
    return d;
}

} // namespace sorvane
