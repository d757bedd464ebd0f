#pragma once

// The data set the data-layer benchmarks run on: a folder written by the demo
// generator. By default the "large" set that the build generates (target
// sorvane_bench_data_large); SORVANE_BENCH_DATA names another one, either a
// bundle folder (one holding data/Sorvane/assets) or an assets folder as
// sorvane-demo-gen --out writes it. The key is SORVANE_ENCRYPTION_KEY when
// set, else the build's key, with which the build generates its set.

#include "data/asset_store.h"
#include "data/data_key.h"

#include <QString>

#include <memory>

namespace sorvane::bench {

struct BenchData
{
    QString bundleFolder;
    DataKey key;

    std::shared_ptr<const AssetStore> store() const { return std::make_shared<FolderAssetStore>(bundleFolder); }
};

// The shared data set of this process, found on first use. Ends the process
// with a message when the folder holds no data files.
const BenchData &benchData();

// The key of the benchmark data: SORVANE_ENCRYPTION_KEY, else the build's key.
DataKey benchDataKey();

} // namespace sorvane::bench
