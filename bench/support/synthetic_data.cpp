/*
 * Provides the benchmark data set either from a folder named in the environment or by writing a
 * synthetic one. In the second case syntheticFiles makes the JSON texts, writeSealedBundle
 * enciphers them with syntheticKey, and the same key goes into the result so that readers can open
 * them. The set is settled on the first call of benchData and shared afterwards.
 */
#include "synthetic_data.h"

#include "data/asset_cipher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace sorvane::bench {

DataKey syntheticKey()
{
    return DataKey{QByteArray("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="), QStringLiteral("bench/synthetic")};
}

void writeSealedBundle(const QString &bundleFolder, const std::map<std::string, QByteArray> &files, const DataKey &key)
{
    const QString assets = bundleFolder + QStringLiteral("/data/Sorvane/assets");
    if (!QDir().mkpath(assets))
        throw std::runtime_error("cannot create the bundle folder");
    const QByteArray iv(16, '\x42'); // fixed, so the same seed gives the same bytes
    for (const auto &[name, text] : files) {
        QFile file(assets + u'/' + QString::fromStdString(name));
        const QByteArray sealed = sealAssetBytes(text, key, iv);
        // write returns the number of bytes taken, so a short write is treated as a failure just
        // like a file that does not open.
        if (!file.open(QIODevice::WriteOnly) || file.write(sealed) != sealed.size())
            throw std::runtime_error("cannot write " + name);
    }
}

DataKey folderKey()
{
    if (const char *key = std::getenv("SORVANE_ENCRYPTION_KEY"); key && *key)
        return DataKey{QByteArray(key), QStringLiteral("SORVANE_ENCRYPTION_KEY")};
    return DataKey::fromBuild();
}

const BenchData &benchData()
{
    // If the lambda throws, the static stays uninitialised and the next call tries again.
    static const BenchData data = [] {
        BenchData d;
        if (const char *folder = std::getenv("SORVANE_BENCH_DATA"); folder && *folder) {
            d.bundleFolder = QString::fromLocal8Bit(folder);
            d.synthetic = false;
            // The generator writes the assets folder itself; a bundle around it
            // is a link away.
            if (!QDir(d.bundleFolder + QStringLiteral("/data/Sorvane/assets")).exists()) {
                // Static, so that the folder and its link last until the process ends instead of
                // vanishing with this block.
                static QTemporaryDir bundle;
                QDir().mkpath(bundle.path() + QStringLiteral("/data/Sorvane"));
                QFile::link(QDir(d.bundleFolder).absolutePath(),
                            bundle.path() + QStringLiteral("/data/Sorvane/assets"));
                d.bundleFolder = bundle.path();
            }
            d.key = folderKey();
            std::fprintf(stderr, "data set: %s\n", folder);
            return d;
        }
        static QTemporaryDir dir;
        if (!dir.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        d.bundleFolder = dir.path();
        // The key must be the one passed to writeSealedBundle below.
        d.key = syntheticKey();
        writeSealedBundle(d.bundleFolder, syntheticFiles(SyntheticScale()), d.key);
        std::fprintf(stderr, "data set: synthetic large set in %s\n", qPrintable(d.bundleFolder));
        return d;
    }();
    return data;
}

} // namespace sorvane::bench
