/*
 * Settles which data folder the benchmarks read and with which key. The first call of benchData
 * takes the folder from the environment or the built-in default, wraps a bare assets folder in a
 * temporary bundle by a link, and keeps the result in a static that later calls share. A folder
 * without horses.json ends the process.
 */
#include "support/bench_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace sorvane::bench {

DataKey benchDataKey()
{
    // A variable that is set but empty counts as unset.
    if (const char *key = std::getenv("SORVANE_ENCRYPTION_KEY"); key && *key)
        return DataKey{QByteArray(key), QStringLiteral("SORVANE_ENCRYPTION_KEY")};
    return DataKey::fromBuild();
}

const BenchData &benchData()
{
    static const BenchData data = [] {
        const char *given = std::getenv("SORVANE_BENCH_DATA");
        const QString folder =
            given && *given ? QString::fromLocal8Bit(given) : QStringLiteral(SORVANE_BENCH_DATA_LARGE);
        BenchData d{folder, benchDataKey()};
        // The generator writes an assets folder; the repository reads a bundle
        // around one, which is a link away.
        if (!QDir(folder + QStringLiteral("/data/Sorvane/assets")).exists()) {
            if (!QFile::exists(folder + QStringLiteral("/horses.json"))) {
                std::fprintf(stderr,
                             "no benchmark data in %s: build the target sorvane_bench_data_large, or name a "
                             "generated folder in SORVANE_BENCH_DATA\n",
                             qPrintable(folder));
                std::exit(1);
            }
            // Static, because a local folder would be deleted, link included, when the lambda
            // returns.
            static QTemporaryDir bundle;
            QDir().mkpath(bundle.path() + QStringLiteral("/data/Sorvane"));
            QFile::link(QDir(folder).absolutePath(), bundle.path() + QStringLiteral("/data/Sorvane/assets"));
            d.bundleFolder = bundle.path();
        }
        std::fprintf(stderr, "data set: %s\n", qPrintable(folder));
        return d;
    }();
    return data;
}

} // namespace sorvane::bench
