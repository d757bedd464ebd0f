/*
 * Turns one ranked cross into the texts, colours and marks of its tile. MatingTileData::make is
 * the entry point: it fills the heading, bar and chips for each tile, and adds the detail lines
 * and reasons only for an expanded one. The builders keep no state and return values in the given
 * language, so a change of language or criterion calls for a new tile. Missing data usually drops
 * a chip or line rather than showing a placeholder.
 */
#include "screens/crosses/advisor/mating_tile_data.h"

#include "controls/close_relative.h"
#include "data/mating_engine.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "models/cross_result.h"
#include "models/marker_scale.h"
#include "models/mating_scale.h"
#include "models/number_format.h"
#include "models/palette.h"

#include <algorithm>
#include <cmath>

namespace sorvane {

namespace {

namespace crossTexts = texts::genomicCrosses;

QString percent(double fraction)
{
    return fmt::fixed(fraction * 100, 0) + u'%';
}

// Clamps while the number is still 64 bits wide, so the narrowing to int cannot overflow. A
// fraction of 0.256 gives 26, and 1.2 gives 100.
int wholePercent(const ProbabilityMap &map, QStringView key)
{
    return int(std::clamp<std::int64_t>(fmt::roundHalfAway(100 * map.valueOrZero(key)), 0, 100));
}

// The most likely of three outcomes with a value: its label and percentage;
// the first of equal values wins.
std::optional<QString> mostLikely(const ProbabilityMap &map, const std::array<QStringView, 3> &keys,
                                  Reading (*read)(const QString &, Language), const std::array<QStringView, 3> &stored,
                                  Language language)
{
    // -1 means that no value has been found yet. The first one present is therefore taken even if
    // it is 0, and a later one replaces it only when strictly greater: 0.4, 0.4, 0.2 picks the
    // first.
    int best = -1;
    double bestValue = 0;
    for (int i = 0; i < 3; ++i) {
        const auto value = map.value(keys[std::size_t(i)]);
        if (value && (best < 0 || *value > bestValue)) {
            best = i;
            bestValue = *value;
        }
    }
    if (best < 0)
        return std::nullopt;
    // keys and stored are parallel: the winning position in the map's keys selects the wording
    // handed to read, so both arrays must list the outcomes in the same order.
    return read(stored[std::size_t(best)].toString(), language).text + u' ' + percent(bestValue);
}

} // namespace

const QString &candidateName(const CrossResult &cross, bool pickMare)
{
    return pickMare ? cross.stallion : cross.mare;
}

MatingTileData MatingTileData::make(const MatingEntry &entry, bool pickMare, MatingSortKey sortKey, bool expanded,
                                    Language language)
{
    // The entry must point to a cross; there is no check for null.
    const CrossResult &cross = *entry.cross;
    MatingTileData d;
    d.position = QString::number(entry.position);
    d.name = candidateName(cross, pickMare);
    d.value = MatingScale::formatValue(sortKey, entry.value);
    d.barFraction = entry.barFraction;
    d.chips = chipsFor(cross, sortKey, language);
    // The parts are rounded one by one and need not add up to 100: three equal thirds give 33, 33
    // and 33.
    d.mstnParts = {wholePercent(cross.mstn, u"sprinter"), wholePercent(cross.mstn, u"intermedio"),
                   wholePercent(cross.mstn, u"fondista")};
    d.expanded = expanded;
    // Details are left empty on a collapsed tile, so opening it requires making the tile again
    // with expanded set.
    if (expanded) {
        d.details = detailsFor(cross, language);
        for (const QString &reason : cross.reasons)
            d.reasons << QStringLiteral("• ") + reason;
    }
    return d;
}

std::vector<MatingChip> MatingTileData::chipsFor(const CrossResult &cross, MatingSortKey sortKey, Language language)
{
    std::vector<MatingChip> chips;
    const CrossRelationship *relationship = cross.relationship ? &*cross.relationship : nullptr;
    // A missing relationship is passed as null. The body dereferences the pointer, so it relies on
    // getting a text only when a relationship exists.
    if (const auto text = closeRelativeShort(language, relationship))
        chips.push_back({*text, closeRelativeColor(*relationship),
                         relationship->isCapped() ? MatingChip::Mark::blocked : MatingChip::Mark::family});
    for (const MatingSortKey key : kAllMatingSortKeys) {
        const auto value = MatingEngine::valueOf(cross, key);
        if (!value)
            continue;
        MatingChip chip{MatingScale::shortLabel(key) + u' ' + MatingScale::formatValue(key, *value),
                        MatingScale::chipColor(key, *value)};
        // Zero counts as no increase: 0.01 gets the up arrow, while 0 and -0.01 get the down
        // arrow.
        if (key == MatingSortKey::deltaF)
            chip.mark = *value > 0 ? MatingChip::Mark::arrowUp : MatingChip::Mark::arrowDown;
        // A cross without a value for the ranking criterion has no framed chip, because that key
        // was skipped above.
        chip.framed = key == sortKey;
        chips.push_back(chip);
    }
    if (MatingEngine::hasAffectedRisk(cross))
        chips.push_back({QStringLiteral("!"), palette::bad, MatingChip::Mark::warning});
    return chips;
}

std::vector<MatingDetailLine> MatingTileData::detailsFor(const CrossResult &cross, Language language)
{
    std::vector<MatingDetailLine> lines;
    // Tests whether the outcome is present, not whether it is above zero, so a stored 0 still gets
    // its line. The same holds for the two outcomes below.
    if (const auto ag = cross.mstn.value(u"intermedio"))
        lines.push_back(
            {crossTexts::mstnAgIntermediate.in(language), percent(*ag), palette::good, QStringLiteral("MSTN")});
    if (const auto aa = cross.mstn.value(u"sprinter"))
        lines.push_back(
            {crossTexts::mstnAaSprinter.in(language), percent(*aa), MatingScale::sprinterDetailColor(*aa), {}});
    if (const auto gg = cross.mstn.value(u"fondista"))
        lines.push_back({crossTexts::mstnGgStayer.in(language), percent(*gg), palette::cyanBlue, {}});
    // Shown with one decimal, unlike the whole percentages above: 0.125 becomes "12.5%".
    if (cross.expectedPedigreeF)
        lines.push_back({crossTexts::expectedPedigreeF.in(language),
                         fmt::fixed(*cross.expectedPedigreeF * 100, 1) + u'%', palette::white,
                         QStringLiteral("kinship")});
    if (cross.inbreedingDelta)
        lines.push_back({crossTexts::genomicDeltaF.in(language),
                         MatingScale::formatValue(MatingSortKey::deltaF, *cross.inbreedingDelta), palette::white,
                         QStringLiteral("dF")});
    if (const auto extension =
            mostLikely(cross.coat, {u"alazan", u"zainoAlazan", u"zainoPuro"}, &MarkerScale::coatExtension,
                       {u"alazan", u"zaino con alazán", u"zaino puro"}, language))
        lines.push_back({crossTexts::extensionLocus.in(language), *extension, palette::white, {}});
    if (const auto agouti = mostLikely(cross.coat, {u"claro", u"tostado", u"obscuro"}, &MarkerScale::coatAgouti,
                                       {u"claro", u"tostado", u"obscuro"}, language))
        lines.push_back({crossTexts::agoutiShade.in(language), *agouti, palette::white, {}});
    // The table only borrows the maps from cross and is used up within this call; a further marker
    // with the same two outcomes needs just a new row.
    const struct
    {
        const char *label;
        const ProbabilityMap *map;
        const char *helpId;
    } markers[] = {
        {"WFFS", &cross.wffs, "disease"}, {"Fibrosis", &cross.fibrosis, "disease"}, {"DW20", &cross.dw20, "DW20"}};
    for (const auto &m : markers) {
        const double affected = m.map->valueOrZero(u"portador++");
        const double carrier = m.map->valueOrZero(u"portador");
        // Affected takes precedence over carrier, so a marker gets at most one line: with 0.25
        // affected and 0.5 carrier only the 25 is shown. With both at zero or absent the marker is
        // left out.
        if (affected > 0)
            lines.push_back({QLatin1StringView(m.label),
                             crossTexts::affectedPercent.in(language, fmt::fixed(affected * 100, 0)),
                             MatingScale::affectedColor(), QLatin1StringView(m.helpId)});
        else if (carrier > 0)
            lines.push_back({QLatin1StringView(m.label),
                             crossTexts::carrierPercent.in(language, fmt::fixed(carrier * 100, 0)),
                             MatingScale::carrierColor(), QLatin1StringView(m.helpId)});
    }
    // The score is shown only together with at least one earlier foal, and the line's colour
    // follows the number of foals, not the score.
    if (cross.siblings.total > 0)
        lines.push_back({crossTexts::previousFoals.in(language),
                         crossTexts::previousFoalsValue.in(language, QString::number(cross.siblings.total),
                                                           fmt::fixed(cross.siblings.tcScore, 0)),
                         MatingScale::previousFoalsColor(cross.siblings.total), QStringLiteral("tc_siblings")});
    return lines;
}

} // namespace sorvane
