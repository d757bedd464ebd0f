/*
 * Holds a small herd as JSON text keyed by file name, writes it enciphered to a temporary folder
 * and hands out a repository that reads it. The constructor only fills the map, so a test can
 * replace an entry before repository() or loaded() writes the files. The same horses recur across
 * files, at times with another id, spelling or value, which gives the joins between files
 * something to resolve.
 */
#include "support/herd_fixture.h"

namespace sorvane::test {

HerdFixture::HerdFixture()
{
    // "Sol" and "SOL" differ only in case and have separate ids. The data tool test expects the
    // counts found here: six horses, of which three stallions and two mares, the gelding being the
    // sixth.
    files[QStringLiteral("horses.json")] = R"([
      {"id":"pampa_alta","name":"Pampa Alta","sex":"mare","birthYear":2012,"mstn":"sprinter"},
      {"id":"sol_x","name":"Sol","sex":"stallion","birthYear":2005,"mstn":"intermedio"},
      {"id":"sol_dup","name":"SOL","sex":"stallion","birthYear":2009},
      {"id":"rio_nandu","name":"Río Ñandú","sex":"stallion"},
      {"id":"luna","name":"Luna","sex":"mare","birthYear":2010,"mstn":"fondista","genotypeSource":"mstn_pcr"},
      {"id":"other","name":"Cielo","sex":"gelding"}
    ])";
    // Keyed by horse id. "tordillo" has no entry in horses.json, and a ps of 0 is present, not
    // missing.
    files[QStringLiteral("careers.json")] = R"({
      "pampa_alta":{"ps":0},
      "sol_x":{"ps":55},
      "luna":{"nAwards":2,"maxClassCode":"CL","bppWins":1},
      "rio_nandu":{"nMatches":4},
      "tordillo":{"ps":33}
    })";
    // Id b1 occurs twice in the first group, Sol is a sire in both groups with 5 and 9 offspring,
    // and Pampa Alta's ps is 12 here but 0 in careers.json.
    files[QStringLiteral("breed.json")] = R"([
      {"prefix":"Pampa","horses":[
         {"id":"pampa_alta","name":"Pampa Alta","sex":"F","birthYear":2012,"career":{"ps":12}},
         {"id":"b1","name":"Tordillo","sex":"M","career":{"ps":70}},
         {"id":"b2","name":"Zorzal","sex":"M","birthYear":2001},
         {"id":"b1","name":"Tordillo again","sex":"M"}],
       "sires":[{"name":"Pampa Alta","nOffspring":2,"offspring":[]},
                {"name":"Sol","nOffspring":5,"offspring":[]}],
       "dams":[{"name":"Luna","nOffspring":1,"offspring":[]},
               {"name":"Cerro Alta","nOffspring":1,"offspring":[]}]},
      {"prefix":"Sur","horses":[{"id":"b3","name":"Aurora","sex":"mare","birthYear":2015}],
       "sires":[{"name":"Sol","nOffspring":9,"offspring":[]},
                {"name":"Gran Capitán","nOffspring":7,"offspring":[]}],
       "dams":[{"name":"Estancia Sur Brisa","nOffspring":4,"offspring":[]}]}
    ])";
    files[QStringLiteral("app_config.json")] =
        R"({"organisationName":"Haras Demo","organisationShortName":"HD","isDemo":true})";
    // Sol and Pampa Alta are paired twice, with scores 60 and 65.
    files[QStringLiteral("crosses.json")] = R"([
      {"stallion":"Sol","mare":"Pampa Alta","score":60},
      {"stallion":"Sol","mare":"Luna","score":40},
      {"stallion":"Sol","mare":"Pampa Alta","score":65}
    ])";
    // The optional files.
    files[QStringLiteral("pedigree_graph.json")] = R"({
      "format":"pedigree_graph/1","n":5,
      "id":["a","b","c","d","e"],
      "name":["Sire A","Dam B","Pampa Alta","Tordillo","Foal"],
      "born":[1990,1992,2012,2000,null],
      "sire":[null,null,0,0,3],
      "dam":[null,null,1,null,2],
      "flags":[0,0,2,1,0],
      "sex":"MFFM?",
      "founder":{"3":"Tordillo Original"},
      "roster":{"idx":[2,3],"f":[0.03,null],"eg":[2.5,1.0],"max_gen":[2,1],"xid":["m1","s1"]},
      "source":{"backbone_build":"bb-2024"}
    })";
    // Only the first mare with the first stallion has a value. " ZORZAL " differs from
    // breed.json's "Zorzal" in case and outer spaces.
    files[QStringLiteral("pedigree_crosses.json")] = R"({
      "format":"pedigree_crosses/v2","layout":"matrix",
      "mares":[{"id":"m1","name":"Pampa Alta"},{"id":"m2","name":"Aurora"}],
      "stallions":[{"id":"s1","name":"Tordillo"},{"id":"s2","name":" ZORZAL "}],
      "f":[[0.0625,null],[null,null]]
    })";
    // Each pc list has one number per axis, as varianceExplained does.
    files[QStringLiteral("structure.json")] = R"({
      "method":"PCA","cohort":{"value":"Polo 2024","n":2},"axes":["PC1","PC2"],"varianceExplained":[12.5,8.25],
      "facets":{"sex":["M","F"]},
      "points":[{"id":"pampa_alta","name":"Pampa Alta","sex":"F","pc":[0.1,-0.2]},
                {"id":"b1","name":"Tordillo","sex":"M","pc":[-0.3,0.4]}]
    })";
    // These rows carry no id, so only the name can link them to breed.json. Rank 1 has the lower
    // score.
    files[QStringLiteral("genotyping_priority.json")] = R"({
      "breeder":"Haras Demo","recentYears":5,"refYear":2024,
      "rows":[{"rank":1,"name":"Zorzal","sex":"M","born":2001,"priority_score":1.5},
              {"rank":2,"name":"Aurora","sex":"F","born":2015,"priority_score":2.0}]
    })";
}

// Writes the whole map on each call, so a file must be removed after this call, not before. The
// key has to be testKey(), with which writeSealed() enciphers.
std::unique_ptr<HorseRepository> HerdFixture::repository()
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        assets.writeSealed(it.key(), it.value());
    return std::make_unique<HorseRepository>(assets.store(), testKey());
}

std::unique_ptr<HorseRepository> HerdFixture::loaded()
{
    auto repo = repository();
    repo->preload();
    return repo;
}

} // namespace sorvane::test
