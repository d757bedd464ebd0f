#include "support/herd_fixture.h"

namespace sorvane::test {

HerdFixture::HerdFixture()
{
    files[QStringLiteral("horses.json")] = R"([
      {"id":"pampa_alta","name":"Pampa Alta","sex":"mare","birthYear":2012,"mstn":"sprinter"},
      {"id":"sol_x","name":"Sol","sex":"stallion","birthYear":2005,"mstn":"intermedio"},
      {"id":"sol_dup","name":"SOL","sex":"stallion","birthYear":2009},
      {"id":"rio_nandu","name":"Río Ñandú","sex":"stallion"},
      {"id":"luna","name":"Luna","sex":"mare","birthYear":2010,"mstn":"fondista","genotypeSource":"mstn_pcr"},
      {"id":"other","name":"Cielo","sex":"gelding"}
    ])";
    files[QStringLiteral("careers.json")] = R"({
      "pampa_alta":{"ps":0},
      "sol_x":{"ps":55},
      "luna":{"nAwards":2,"maxClassCode":"CL","bppWins":1},
      "rio_nandu":{"nMatches":4},
      "tordillo":{"ps":33}
    })";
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
    files[QStringLiteral("app_config.json")] = R"({"organisationName":"Haras Demo","organisationShortName":"HD","isDemo":true})";
    files[QStringLiteral("crosses.json")] = R"([
      {"stallion":"Sol","mare":"Pampa Alta","score":60},
      {"stallion":"Sol","mare":"Luna","score":40},
      {"stallion":"Sol","mare":"Pampa Alta","score":65}
    ])";
}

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
