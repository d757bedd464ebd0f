// breed.json: the breeder's lines, each with its animals and the cards of
// their sires and dams.

#include "demo_gen/data_files.h"

#include "demo_gen/data_set.h"
#include "demo_gen/json_writer.h"
#include "demo_gen/loci.h"

#include <algorithm>
#include <set>

namespace sorvane::demo {

namespace {

// The cut is made after sorting, so the best 60 remain. The totals on the card still count the
// foals beyond it.
constexpr std::size_t kNotableOffspring = 60;

void writeOffspringRow(JsonWriter &json, const DataSet &data, int child)
{
    const Animal &x = data.herd.at(child);
    const Career *c = data.careerOf(child);
    json.beginObject();
    json.key("name").value(x.name);
    if (c) {
        json.key("maxClassCode").value(c->maxClassCode);
        json.key("tcEver").boolean(c->tcEver);
        json.key("nMatches").value(c->nMatches);
        json.field("ps", c->ps);
    }
    json.key("birthYear").value(x.born);
    if (c) {
        json.key("nPlayers").value(c->nPlayers);
        json.realField("maxRiderHcp", c->maxRiderHcp, 1);
        json.key("careerSeasons").value(c->careerSeasons);
        json.realField("tcs", c->tcs, 1);
        json.field("tcsMatches", c->tcsMatches);
        json.key("nMatchesShown").value(c->matchesShown());
        json.key("obsMode").value(c->estimated ? "tournament_level" : "match_level");
    }
    json.endObject();
}

// Writes one progenitor's card in a single pass over its foals. nOffspring counts every foal,
// while the match and Triple Crown totals can grow only from foals with a career. A progenitor
// whose foals never played still gets a card, with zero totals and an empty offspring array.
void writeCard(JsonWriter &json, const DataSet &data, int parent, const std::vector<int> &children)
{
    int tc = 0, matches = 0, withPs = 0;
    double psSum = 0;
    std::vector<int> notable;
    for (const int child : children) {
        if (const Career *c = data.careerOf(child)) {
            tc += c->tcEver;
            matches += c->matchesShown();
            // A career can be too thin for a score, so the mean needs its own divisor. Scores of
            // 40 and 70 beside one unscored career give 55.0 over 2, not 36.7 over 3.
            if (c->ps) {
                psSum += *c->ps;
                ++withPs;
            }
            notable.push_back(child);
        }
    }
    // Notable offspring: those with a career, best first.
    std::stable_sort(notable.begin(), notable.end(), [&](int a, int b) {
        const Career *ca = data.careerOf(a);
        const Career *cb = data.careerOf(b);
        // Triple Crown players come first whatever their score: one with 20 precedes a non-player
        // of that level with 80. A missing score counts as -1, below a real 0. Full ties keep the
        // order of the children list because the sort is stable.
        return std::pair(ca->tcEver, ca->ps.value_or(-1)) > std::pair(cb->tcEver, cb->ps.value_or(-1));
    });
    if (notable.size() > kNotableOffspring)
        notable.resize(kNotableOffspring);

    json.breakLine();
    json.beginObject();
    json.key("name").value(data.herd.at(parent).name);
    json.key("sraId").value(data.herd.at(parent).registerId);
    json.key("nOffspring").value(int(children.size()));
    json.key("tcOffspring").value(tc);
    json.key("totalOffspringMatches").value(matches);
    // Without a scored foal both keys are left out, which also avoids a division by zero.
    if (withPs > 0) {
        json.key("offspringMeanPs").real(psSum / withPs, 1);
        json.key("nOffspringWithPs").value(withPs);
    }
    json.key("offspring").beginArray();
    for (const int child : notable)
        writeOffspringRow(json, data, child);
    json.endArray();
    json.endObject();
}

// The cards of the sires (or dams) of a line's foals. A card counts the
// progenitor's foals across the whole register, not only this line's, so the
// cards of one progenitor in several lines agree and a profile shows its true total.
void writeCards(JsonWriter &json, const DataSet &data, const std::set<int> &parents)
{
    // Pairs each progenitor with its register-wide foal count, the main sort key. Equal counts
    // fall back to the name without regard to case, and equal names keep the ascending index order
    // of the set.
    std::vector<std::pair<int, int>> order;
    for (const int parent : parents)
        order.push_back({parent, int(data.offspring[std::size_t(parent)].size())});
    std::stable_sort(order.begin(), order.end(), [&](const auto &a, const auto &b) {
        if (a.second != b.second)
            return a.second > b.second;
        return data.herd.at(a.first).name.toLower() < data.herd.at(b.first).name.toLower();
    });
    json.beginArray();
    for (const auto &[parent, n] : order)
        writeCard(json, data, parent, data.offspring[std::size_t(parent)]);
    json.endArray();
}

} // namespace

// Builds one object per line. Each pass filters the breeder's horses by line, gathers their
// parents on the way, and writes the horses before the parent cards.
std::string breedJson(const DataSet &data)
{
    const Herd &herd = data.herd;
    JsonWriter json;
    json.beginArray();
    for (std::size_t line = 0; line < herd.lineStud.size(); ++line) {
        std::vector<int> horses;
        // Sets give a sire or dam one card however many foals it has in the line.
        std::set<int> sires, dams;
        for (const int a : data.breedHorses()) {
            if (herd.lineOf(a) != int(line))
                continue;
            horses.push_back(a);
            // A negative index means an unknown parent. It must stay out of the sets, because
            // writeCards uses their members as indices into data.offspring.
            if (herd.at(a).sire >= 0)
                sires.insert(herd.at(a).sire);
            if (herd.at(a).dam >= 0)
                dams.insert(herd.at(a).dam);
        }
        json.breakLine();
        json.beginObject();
        json.key("prefix").value(herd.studs[std::size_t(herd.lineStud[line])].prefix);
        json.key("totalHorses").value(int(horses.size()));
        json.key("horses").beginArray();
        for (const int a : horses) {
            const Animal &x = herd.at(a);
            json.breakLine();
            json.beginObject();
            json.key("id").value(x.id);
            json.key("name").value(x.name);
            // Any sex code other than F is written as M.
            json.key("sex").value(x.sex == 'F' ? "F" : "M");
            json.key("birthYear").value(x.born);
            json.key("color").value(registeredColour(countsOf(x.loci[0], x.loci[1])));
            if (x.sire >= 0)
                json.key("sire").value(herd.at(x.sire).name);
            if (x.dam >= 0)
                json.key("dam").value(herd.at(x.dam).name);
            // The key is written only when a career exists, since writeCareer has to supply its
            // value straight after.
            if (const Career *c = data.careerOf(a)) {
                json.key("career");
                writeCareer(json, *c);
            }
            json.realField("inbreedingPed", data.pedigreeF(a), 6);
            json.endObject();
        }
        json.endArray();
        json.key("sires");
        writeCards(json, data, sires);
        json.key("dams");
        writeCards(json, data, dams);
        json.endObject();
    }
    json.endArray();
    return json.take();
}

} // namespace sorvane::demo
