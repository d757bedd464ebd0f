#pragma once

// The data set the data-layer benchmarks run on. By default a deterministic
// synthetic set of the size of the demo generator's "large" scale is written
// into a temporary bundle (enciphered); when SORVANE_BENCH_DATA names a bundle
// folder (one holding data/Sorvane/assets) or an assets folder (such as the
// one the target sorvane_bench_data_large fills with sorvane-demo-gen --scale
// large), that folder is used instead, with the build's key or
// SORVANE_ENCRYPTION_KEY.

#include "data/asset_store.h"
#include "data/data_key.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <string>

namespace sorvane::bench {

struct BenchData
{
    QString bundleFolder;
    DataKey key;
    bool synthetic = true;

    std::shared_ptr<const AssetStore> store() const { return std::make_shared<FolderAssetStore>(bundleFolder); }
};

// The shared data set of this process, made on first use.
const BenchData &benchData();

// Sizes of the synthetic "large" set.
struct SyntheticScale
{
    int pedigreeNodes = 200000;
    int rosterRows = 20000;
    int crossMares = 5000;
    int crossStallions = 600;
    int genotypedStallions = 120;
    int genotypedMares = 400;
    int breedHorses = 10000;
    int sireCards = 2000;
    int damCards = 8000;
    int priorityRows = 2000;
};

// The nine data files as plain JSON text, by file name.
std::map<std::string, QByteArray> syntheticFiles(const SyntheticScale &scale, std::uint64_t seed = 20240601);

// Writes files enciphered with key into bundleFolder/data/Sorvane/assets.
void writeSealedBundle(const QString &bundleFolder, const std::map<std::string, QByteArray> &files, const DataKey &key);

// The key the synthetic sets are enciphered with.
DataKey syntheticKey();
// The key of a given folder: SORVANE_ENCRYPTION_KEY, else the build's key.
DataKey folderKey();

} // namespace sorvane::bench
