#pragma once

#include "data/horse_repository.h"
#include "support/asset_fixture.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>

namespace sorvane::test {

// A small, complete, enciphered data set; any file can be replaced before loading.
struct HerdFixture
{
    QMap<QString, QByteArray> files;

    HerdFixture();
    // Writes every file (enciphered) and returns a repository over them, not yet loaded.
    std::unique_ptr<HorseRepository> repository();
    // The same, with preload() already run.
    std::unique_ptr<HorseRepository> loaded();

    AssetFixture assets;
};

} // namespace sorvane::test
