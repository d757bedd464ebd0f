// pedigree_graph.json and pedigree_crosses.json.

#include "demo_gen/data_files.h"

#include "demo_gen/data_set.h"
#include "demo_gen/json_writer.h"

namespace sorvane::demo {

namespace {

constexpr int kPerLine = 400; // elements per line of the long per-node arrays

// The union of the breeder's horses, the genotyped animals and both sides of the cross matrix.
// Marking first and collecting afterwards lists an animal once even if it is in several groups,
// and leaves the roster in ascending animal number.
std::vector<int> rosterOf(const DataSet &data)
{
    std::vector<char> inRoster(std::size_t(data.herd.size()), 0);
    for (const int a : data.breedHorses())
        inRoster[std::size_t(a)] = 1;
    for (const int a : data.genotypedAnimals())
        inRoster[std::size_t(a)] = 1;
    for (const auto *list : {&data.matrixMares, &data.matrixStallions})
        for (const int a : *list)
            inRoster[std::size_t(a)] = 1;
    std::vector<int> roster;
    for (int a = 0; a < data.herd.size(); ++a) {
        if (inRoster[std::size_t(a)])
            roster.push_back(a);
    }
    return roster;
}

// Writes one array under key inside the object that is currently open; write(i) must put out
// exactly one value. 900 elements come out as lines of 400, 400 and 100.
template<class Write>
void column(JsonWriter &json, const char *key, int n, Write write)
{
    json.breakLine();
    json.key(key).beginArray();
    for (int i = 0; i < n; ++i) {
        if (i % kPerLine == 0 && i > 0)
            json.breakLine();
        write(i);
    }
    json.endArray();
}

} // namespace

// The per-node columns are parallel: position i in each of them is animal i of the herd, and sire
// and dam are positions in these same arrays. Every column must therefore cover all n animals in
// herd order.
std::string pedigreeGraphJson(const DataSet &data)
{
    const Herd &herd = data.herd;
    const int n = herd.size();
    JsonWriter json;
    json.beginObject();
    json.key("format").value("pedigree_graph/1");
    json.key("n").value(n);
    json.key("generated_utc").value(kGeneratedAt);
    json.key("source").beginObject();
    // A scale named large with seed 7 gives "demo-large-7".
    json.key("backbone_build")
        .value(QStringLiteral("demo-%1-%2").arg(QLatin1StringView(data.scale.name)).arg(data.seed));
    json.endObject();
    column(json, "id", n, [&](int i) { json.value(herd.at(i).registerId); });
    column(json, "name", n, [&](int i) { json.value(herd.at(i).name); });
    // The herd keeps a birth year even where it is not on record, because the simulation needs
    // ages; bornKnown decides whether the file may show it.
    column(json, "born", n, [&](int i) {
        if (herd.at(i).bornKnown)
            json.value(herd.at(i).born);
        else
            json.null();
    });
    column(json, "sire", n, [&](int i) { json.value(herd.at(i).sire); });
    column(json, "dam", n, [&](int i) { json.value(herd.at(i).dam); });
    column(json, "flags", n, [&](int i) { json.value(int(herd.at(i).flags)); });
    // One string with a character per animal, read by position like the columns.
    std::string sex(std::size_t(n), 'F');
    for (int i = 0; i < n; ++i)
        sex[std::size_t(i)] = herd.at(i).sex;
    json.breakLine();
    json.key("sex").value(std::string_view(sex));
    json.breakLine();
    // Holds clones only, keyed by animal number as text: if animal 812 is a clone of 430, the
    // entry is "812" with the name of 430.
    json.key("founder").beginObject();
    for (int i = 0; i < n; ++i) {
        if (herd.at(i).cloneOf >= 0)
            json.key(std::to_string(i)).value(herd.at(herd.at(i).cloneOf).name);
    }
    json.endObject();

    const std::vector<int> roster = rosterOf(data);
    const int r = int(roster.size());
    json.breakLine();
    json.key("roster").beginObject();
    // The arrays in this object are parallel to each other, not to the node columns; idx
    // translates a roster position into an animal number.
    column(json, "idx", r, [&](int i) { json.value(roster[std::size_t(i)]); });
    column(json, "f", r, [&](int i) {
        if (const auto f = data.pedigreeF(roster[std::size_t(i)]))
            json.real(*f, 6);
        else
            json.null();
    });
    // eg and maxGen are indexed by animal number, so the roster position has to go through roster
    // first.
    column(json, "eg", r, [&](int i) { json.real(data.eg[std::size_t(roster[std::size_t(i)])], 2); });
    column(json, "max_gen", r, [&](int i) { json.value(data.maxGen[std::size_t(roster[std::size_t(i)])]); });
    column(json, "xid", r, [&](int i) { json.value(herd.at(roster[std::size_t(i)]).registerId); });
    json.endObject();
    json.endObject();
    return json.take();
}

// Writes a full table of possible foals: one row per matrix mare, one column per matrix stallion.
// Rows and columns carry no labels of their own and are matched by position with the two lists at
// the top, so both places must walk the same vectors in the same order.
std::string pedigreeCrossesJson(const DataSet &data)
{
    const Herd &herd = data.herd;
    JsonWriter json;
    json.beginObject();
    json.key("format").value("pedigree_crosses/v2");
    json.key("layout").value("matrix");
    json.key("generated_utc").value(kGeneratedAt);
    for (const auto &[key, list] :
         {std::pair("mares", &data.matrixMares), std::pair("stallions", &data.matrixStallions)}) {
        json.breakLine();
        json.key(key).beginArray();
        for (const int a : *list) {
            json.beginObject();
            json.key("id").value(herd.at(a).registerId);
            json.key("name").value(herd.at(a).name);
            json.endObject();
        }
        json.endArray();
    }
    json.key("f").beginArray();
    // The value is the kinship of the two parents, which equals the inbreeding coefficient of
    // their foal; full siblings from unrelated, non-inbred parents would give 0.25. A null is
    // different from 0: it says that nothing is known, not that the parents are unrelated.
    for (const int m : data.matrixMares) {
        json.breakLine();
        json.beginArray();
        for (const int s : data.matrixStallions) {
            // Without a recorded parent on either side the pipeline reports no value.
            if (data.maxGen[std::size_t(m)] == 0 || data.maxGen[std::size_t(s)] == 0)
                json.null();
            else
                json.real(data.kinship.at(s, m), 6);
        }
        json.endArray();
    }
    json.endArray();
    json.endObject();
    return json.take();
}

} // namespace sorvane::demo
