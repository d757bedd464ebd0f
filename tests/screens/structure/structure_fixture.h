#pragma once

#include "support/ui_fixture.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <functional>

namespace sorvane::test {

// A structure of six animals on three components: two sexes and a missing
// one, three competition levels; "pampa_alta" has a breed profile, "ghost"
// has none. The variance spectrum is flat.
inline const QByteArray kStructureJson = R"json({
  "method":"PC-AiR on 12 000 markers",
  "source":{"txt":"herd.eigenvec","sha256":"ab","generatedAt":"2024-05-01","scriptVersion":"2.1"},
  "cohort":{"mode":"breeder","value":"Polo 2024 (all)",
                        "n" : 6
}
,
  "axes":["PC1","PC2","PC3"],"varianceExplained":[12.25,11.5],
  "flatSpectrum":true,"spectrumSpreadPp":0.75,
  "facets":{"sex":["M","F"],"level":["High","Mid","Low"],"coat":[]},
  "points":[
    {"id":"pampa_alta","name":"Pampa Alta","sex":"F","level":"High","coat":"Zaino","born":2012,"pc":[-1,-1,0.5]},
    {"id":"b1","name":"Tordillo","sex":"M","level":"Mid","born":2001,"pc":[1,1,-0.5]},
    {"id":"ghost","name":"Fantasma","sex":"M","level":"Low","pc":[0.5,-0.5,0]},
    {"id":"x4","name":"alba","sex":"F","level":"Mid","born":2019,"pc":[-0.5,0.5,0.25]},
    {"id":"x5","name":"Brisa","level":"High","pc":[0,0.8,-0.2]},
    {"id":"x6","name":"Zorro","sex":"M","pc":[0.2,-0.9,0.1]}
  ],
  "unresolved":2
})json";

// The fixture herd with the structure above, or with the given structure file.
inline std::function<void(HerdFixture &)> withStructure(const QByteArray &json = kStructureJson)
{
    return [json](HerdFixture &herd) { herd.files[QStringLiteral("structure.json")] = json; };
}

// Folders that know only a downloads folder.
inline std::function<QString(QStandardPaths::StandardLocation)> downloadsOnly(const QString &downloads)
{
    return [downloads](QStandardPaths::StandardLocation location) {
        return location == QStandardPaths::DownloadLocation ? downloads : QString();
    };
}

} // namespace sorvane::test
