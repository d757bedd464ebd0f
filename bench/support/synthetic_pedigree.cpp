/*
 * Builds a made-up herd of horses one generation at a time and writes it out as two JSON texts.
 * The nodes live in parallel columns indexed by node number, and parents come only from earlier
 * generations, so a sire or dam has a lower number than its foal. makePedigree runs first; the two
 * writers then read its result, and both number the crossed mares and stallions by list position,
 * which lets the two texts refer to the same animals. One Random feeds each step, so adding or
 * reordering draws changes the data that follow for a given seed.
 */
#include "synthetic_pedigree.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace sorvane::bench {

namespace {

constexpr std::array<const char *, 10> kStuds = {"Haras Pampa", "El Ombú",   "La Ñata",   "Los Álamos", "Santa Inés",
                                                 "Cría Sur",    "La Aurora", "El Rincón", "San José",   "Las Acacias"};
constexpr std::array<const char *, 60> kWords = {
    "Bruma",     "Cielo",     "Trueno",    "Luna",     "Sol",       "Viento",   "Brisa",     "Nube",      "Estrella",
    "Río",       "Ñandú",     "Cóndor",    "Tero",     "Puma",      "Zorzal",   "Hornero",   "Calandria", "Benteveo",
    "Chajá",     "Tordo",     "Jilguero",  "Carancho", "Quebracho", "Ombú",     "Tala",      "Ceibo",     "Caldén",
    "Espinillo", "Aromo",     "Algarrobo", "Pampa",    "Sierra",    "Laguna",   "Cañada",    "Médano",    "Bañado",
    "Cuchilla",  "Arroyo",    "Estero",    "Loma",     "Fortín",    "Pulpería", "Tranquera", "Rancho",    "Galpón",
    "Corral",    "Potrero",   "Aguada",    "Jagüel",   "Rastra",    "Facón",    "Boleadora", "Lazo",      "Poncho",
    "Bombacha",  "Alpargata", "Mate",      "Yerba",    "Guitarra",  "Milonga"};
constexpr std::array<const char *, 40> kSecond = {
    "Alta",   "Baja",  "Dorada",  "Negra",  "Blanca",  "Mora",   "Tostada", "Zaina",    "Alazana", "Tordilla",
    "Picaza", "Overa", "Rosilla", "Bayo",   "Gateada", "Lobuna", "Rubia",   "Colorada", "Grande",  "Chica",
    "Nueva",  "Vieja", "Brava",   "Mansa",  "Veloz",   "Fiel",   "Real",    "Linda",    "Serena",  "Audaz",
    "Noble",  "Firme", "Clara",   "Oscura", "Fina",    "Fuerte", "Ligera",  "Airosa",   "Gaucha",  "Criolla"};
constexpr std::array<const char *, 9> kNumerals = {"", " II", " III", " IV", " V", " VI", " VII", " VIII", " IX"};

} // namespace

// Reads the index as a mixed-radix number with the stud turning fastest, so 0 to 215999 (10 × 60 ×
// 40 × 9) give distinct names and 216000 starts over. Index 24610 gives stud 0, word 1, second 1
// and numeral 1: "Haras Pampa Cielo Baja II". The index must not be negative.
std::string horseName(int index)
{
    const int stud = index % 10;
    const int word = (index / 10) % 60;
    const int second = (index / 600) % 40;
    const int numeral = (index / 24000) % 9;
    return std::string(kStuds[std::size_t(stud)]) + " " + kWords[std::size_t(word)] + " " + kSecond[std::size_t(second)]
        + kNumerals[std::size_t(numeral)];
}

// Collects from the newest node backwards, then reverses into ascending order: for sex "MFMMF",
// asking for two 'M' finds 3 and 2 and returns 2, 3. The result is shorter when too few animals
// match, and empty for a count of zero.
std::vector<int> SyntheticPedigree::recentOfSex(char code, int count) const
{
    std::vector<int> out;
    for (int i = int(sex.size()) - 1; i >= 0 && int(out.size()) < count; --i) {
        if (sex[std::size_t(i)] == code)
            out.push_back(i);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

SyntheticPedigree makePedigree(const SyntheticScale &scale, Random &random)
{
    SyntheticPedigree p;
    const int total = scale.pedigreeNodes;
    constexpr int kGenerations = 15;
    constexpr int kFounders = 300;
    std::vector<int> generationStart;
    // Nodes of each sex by generation, the source of the parent pools of later generations.
    std::vector<std::vector<int>> males(kGenerations), females(kGenerations);

    p.names.reserve(std::size_t(total));
    for (int g = 0; g < kGenerations; ++g) {
        generationStart.push_back(int(p.sire.size()));
        // Growing generations: the founders, then shares proportional to g.
        const int size = g == 0
            ? kFounders
            : (g == kGenerations - 1 ? total - int(p.sire.size()) : int((long long)(total - kFounders) * g / 105));
        // Sires from the three previous generations, most foals by a few
        // popular ones; dams from the two previous generations.
        std::vector<int> sirePool, damPool;
        // The nearest generation goes in first, so the skewed draw below favours it. For the
        // founders both pools stay empty, which leaves them without parents.
        for (int back = 1; back <= 3 && g - back >= 0; ++back)
            sirePool.insert(sirePool.end(), males[std::size_t(g - back)].begin(), males[std::size_t(g - back)].end());
        for (int back = 1; back <= 2 && g - back >= 0; ++back)
            damPool.insert(damPool.end(), females[std::size_t(g - back)].begin(), females[std::size_t(g - back)].end());
        for (int k = 0; k < size; ++k) {
            // The length of sire serves as the next node number, so each column must grow by
            // exactly one entry per pass.
            const int node = int(p.sire.size());
            p.names.push_back(horseName(node));
            // Generations cover adjoining six-year spans without overlap (1900–1905, then
            // 1906–1911), so a parent is always born before its foal.
            p.born.push_back(1900 + 6 * g + random.below(6));
            const char sexCode = random.chance(0.5) ? 'M' : 'F';
            p.sex.push_back(sexCode);
            int s = -1, d = -1, f = 0;
            // Cubing the draw crowds it towards the front of the pool: 0.5 becomes 0.125, so half
            // the picks fall in the first eighth. About two foals in a hundred keep -1, an unknown
            // sire.
            if (!sirePool.empty() && !random.chance(0.02))
                s = sirePool[std::size_t(double(sirePool.size()) * std::pow(random.uniform(), 3.0))];
            if (!damPool.empty() && !random.chance(0.02)) {
                // The draw is kept because it also decides the flag: below 0.02 the dam comes from
                // the first 0.3 % or so of the pool, positions 0 to 2 among 1000 mares.
                const double u = random.uniform();
                d = damPool[std::size_t(double(damPool.size()) * std::pow(u, 1.5))];
                if (u < 0.02)
                    f |= 2; // the foals of elite mares by embryo transfer
            }
            // Flag 1 marks a clone, and can combine with flag 2 to give 3. The name drawn belongs
            // to an existing lower node, since node i is always named horseName(i).
            if (g > 0 && random.chance(0.001)) {
                f |= 1;
                p.founders.emplace_back(node, horseName(random.below(std::max(1, node))));
            }
            p.sire.push_back(s);
            p.dam.push_back(d);
            p.flags.push_back(f);
            (sexCode == 'M' ? males : females)[std::size_t(g)].push_back(node);
        }
    }
    // The roster is the tail of the node range, so rosterRows must not exceed the total.
    p.rosterStart = total - scale.rosterRows;
    for (int node = p.rosterStart; node < total; ++node) {
        // Fills both lists in ascending node order from the oldest end of the roster; a list stays
        // short if the roster has too few of that sex.
        if (p.sex[std::size_t(node)] == 'F' && int(p.crossMares.size()) < scale.crossMares)
            p.crossMares.push_back(node);
        else if (p.sex[std::size_t(node)] == 'M' && int(p.crossStallions.size()) < scale.crossStallions)
            p.crossStallions.push_back(node);
    }
    return p;
}

QByteArray pedigreeGraphJson(const SyntheticPedigree &p, Random &random)
{
    const int n = int(p.names.size());
    // Reserves about 70 bytes per node to limit regrowth. Below, each element is followed by a
    // comma and close() drops the last one, so empty lists also come out valid.
    JsonText j(qsizetype(n) * 70);
    j.raw("{").key("format").text("pedigree_graph/1").comma().key("n").integer(n).comma();
    j.key("generated_utc").text("2024-06-01T00:00:00Z").comma();
    j.key("source").raw("{").key("backbone_build").text("synthetic-large-1").raw("},");
    char id[32];
    j.key("id").raw("[");
    for (int i = 0; i < n; ++i) {
        std::snprintf(id, sizeof id, "p%06d", i);
        j.text(id).comma();
    }
    j.close(']').comma().key("name").raw("[");
    for (const std::string &name : p.names)
        j.text(name).comma();
    j.close(']').comma().key("born").raw("[");
    for (const int year : p.born)
        j.integer(year).comma();
    // Writes an unknown parent as null rather than skipping it, keeping the column aligned with
    // the node numbers.
    const auto parents = [&j](const std::vector<int> &column) {
        for (const int parent : column) {
            if (parent < 0)
                j.raw("null");
            else
                j.integer(parent);
            j.comma();
        }
    };
    j.close(']').comma().key("sire").raw("[");
    parents(p.sire);
    j.close(']').comma().key("dam").raw("[");
    parents(p.dam);
    j.close(']').comma().key("flags").raw("[");
    for (const int f : p.flags)
        j.integer(f).comma();
    // One string with a letter per node, not an array.
    j.close(']').comma().key("sex").text(p.sex).comma();
    j.key("founder").raw("{");
    for (const auto &[node, name] : p.founders)
        j.key(std::to_string(node)).text(name).comma();
    j.close('}').comma();

    // The roster: the recent animals with their pipeline statistics.
    std::vector<std::string> xid(static_cast<std::size_t>(n));
    // The number is the position in crossMares, not the node; it must match the ids in
    // pedigreeCrossesJson.
    for (std::size_t i = 0; i < p.crossMares.size(); ++i) {
        std::snprintf(id, sizeof id, "m%05zu", i);
        xid[std::size_t(p.crossMares[i])] = id;
    }
    for (std::size_t i = 0; i < p.crossStallions.size(); ++i) {
        std::snprintf(id, sizeof id, "s%04zu", i);
        xid[std::size_t(p.crossStallions[i])] = id;
    }
    j.key("roster").raw("{").key("idx").raw("[");
    for (int node = p.rosterStart; node < n; ++node)
        j.integer(node).comma();
    j.close(']').comma().key("f").raw("[");
    // Cubing keeps most values small, within 0 to 0.25: a draw of 0.5 gives 0.03125.
    for (int node = p.rosterStart; node < n; ++node)
        j.real(0.25 * std::pow(random.uniform(), 3)).comma();
    j.close(']').comma().key("eg").raw("[");
    for (int node = p.rosterStart; node < n; ++node)
        j.real(2 + 10 * random.uniform(), 2).comma();
    j.close(']').comma().key("max_gen").raw("[");
    for (int node = p.rosterStart; node < n; ++node)
        j.integer(random.between(5, 15)).comma();
    j.close(']').comma().key("xid").raw("[");
    // Roster animals outside the crosses get null, so xid stays as long as idx.
    for (int node = p.rosterStart; node < n; ++node) {
        if (xid[std::size_t(node)].empty())
            j.raw("null");
        else
            j.text(xid[std::size_t(node)]);
        j.comma();
    }
    j.close(']').close('}').close('}');
    return j.take();
}

QByteArray pedigreeCrossesJson(const SyntheticPedigree &p, Random &random)
{
    const std::size_t cells = p.crossMares.size() * p.crossStallions.size();
    // A cell such as "0.026213," takes nine bytes; the extra million leaves room for the names.
    JsonText j(qsizetype(cells) * 10 + 1000000);
    char id[32];
    j.raw("{").key("format").text("pedigree_crosses/v2").comma().key("layout").text("matrix").comma();
    j.key("mares").raw("[");
    for (std::size_t i = 0; i < p.crossMares.size(); ++i) {
        std::snprintf(id, sizeof id, "m%05zu", i);
        j.raw("{").key("id").text(id).comma().key("name").text(p.names[std::size_t(p.crossMares[i])]).raw("},");
    }
    j.close(']').comma().key("stallions").raw("[");
    for (std::size_t i = 0; i < p.crossStallions.size(); ++i) {
        std::snprintf(id, sizeof id, "s%04zu", i);
        j.raw("{").key("id").text(id).comma().key("name").text(p.names[std::size_t(p.crossStallions[i])]).raw("},");
    }
    j.close(']').comma().key("f").raw("[");
    // One row per mare and one column per stallion, in the order of the two lists above.
    for (std::size_t m = 0; m < p.crossMares.size(); ++m) {
        j.raw("[");
        // Values run from 0.005 to 0.125, and a draw of 0.5 gives 0.026213. A null still fills its
        // cell, so later columns do not shift.
        for (std::size_t s = 0; s < p.crossStallions.size(); ++s) {
            // Kinship of the pair: mostly small, a few close relatives; some pairs not computed.
            if (random.chance(0.03))
                j.raw("null");
            else
                j.real(0.005 + 0.12 * std::pow(random.uniform(), 2.5), 6);
            j.comma();
        }
        j.close(']').comma();
    }
    j.close(']').close('}');
    return j.take();
}

} // namespace sorvane::bench
