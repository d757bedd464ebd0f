/*
 * Builds a breed group from parsed JSON, top down: the group reads its horses, then its sire and
 * dam cards, and each card reads its own offspring rows. Some values are read only so that a
 * malformed one is noticed, and their results are dropped.
 */
#include "models/breed.h"

#include "json/json_reader.h"

namespace sorvane {

OffspringSummary OffspringSummary::fromJson(const json::Object &o)
{
    OffspringSummary s;
    s.name = o.requireText("name");
    s.maxClassCode = o.optionalText("maxClassCode");
    s.tcEver = o.flag("tcEver");
    s.nMatches = o.optionalInteger("nMatches");
    o.optionalNumber("ps"); // checked, not kept
    s.birthYear = o.optionalTruncatedInt("birthYear");
    // Dropped like ps above, as are tcs and tcsMatches below; removing such a call would also
    // remove the check of that value.
    o.optionalNumber("nPlayers");
    s.maxRiderHcp = o.optionalNumber("maxRiderHcp");
    s.careerSeasons = o.optionalTruncatedInt("careerSeasons");
    o.optionalNumber("tcs");
    o.optionalNumber("tcsMatches");
    s.nMatchesShown = o.optionalTruncatedInt("nMatchesShown");
    s.obsMode = o.optionalText("obsMode");
    return s;
}

ProgenitorCard ProgenitorCard::fromJson(const json::Object &o)
{
    ProgenitorCard c;
    c.name = o.requireText("name");
    o.optionalText("sraId"); // checked, not kept
    // An absent count becomes 0 and can't be told from a recorded zero, while the mean and
    // nOffspringWithPs below stay empty when absent.
    c.nOffspring = o.optionalInteger("nOffspring").value_or(0);
    c.tcOffspring = o.optionalInteger("tcOffspring").value_or(0);
    c.totalOffspringMatches = o.optionalInteger("totalOffspringMatches").value_or(0);
    c.offspringMeanPs = o.optionalNumber("offspringMeanPs");
    c.nOffspringWithPs = o.optionalTruncatedInt("nOffspringWithPs");
    const json::Array offspring = o.requireArray("offspring");
    c.offspring.reserve(offspring.size());
    // The array alone decides how many rows are kept: an nOffspring of 12 with 3 rows gives a card
    // that says 12 and lists 3.
    offspring.forEachObject(
        [&](const json::Object &row, std::size_t) { c.offspring.push_back(OffspringSummary::fromJson(row)); });
    return c;
}

BreedHorse BreedHorse::fromJson(const json::Object &o)
{
    BreedHorse h;
    h.id = o.requireText("id");
    h.name = o.requireText("name");
    h.sex = o.optionalText("sex");
    h.birthYear = o.optionalInteger("birthYear");
    h.color = o.optionalText("color");
    h.sire = o.optionalText("sire");
    h.dam = o.optionalText("dam");
    if (const auto career = o.optionalObject("career"))
        h.career = CareerStats::fromJson(*career);
    h.inbreedingPed = o.optionalFraction("inbreedingPed");
    return h;
}

BreedGroup BreedGroup::fromJson(const json::Object &o)
{
    o.requireText("prefix"); // checked, not kept
    o.optionalInteger("totalHorses");
    BreedGroup g;
    const json::Array horses = o.requireArray("horses");
    g.horses.reserve(horses.size());
    horses.forEachObject([&](const json::Object &h, std::size_t) { g.horses.push_back(BreedHorse::fromJson(h)); });
    // Appends to a list that must start empty, as both do in the fresh group. An empty array gives
    // no cards, but the key itself is required.
    const auto readCards = [&](std::string_view key, std::vector<ProgenitorCard> &out) {
        const json::Array cards = o.requireArray(key);
        out.reserve(cards.size());
        cards.forEachObject([&](const json::Object &c, std::size_t) { out.push_back(ProgenitorCard::fromJson(c)); });
    };
    readCards("sires", g.sires);
    readCards("dams", g.dams);
    return g;
}

} // namespace sorvane
