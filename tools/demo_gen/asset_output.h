#pragma once

#include "data/data_key.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace sorvane::demo {

// The key of a flavour's build settings file (its ENCRYPTION_KEY line), or
// none with the reason in `error`. The key is checked to decode to 32 bytes
// and is never printed.
std::optional<DataKey> readKeyFile(const QString &path, QString &error);

// Writes the files of an assets folder. Data files are enciphered with an
// initialisation vector derived from the seed, the scale and the file name,
// so that the same seed gives the same bytes while no two files share a vector.
class AssetOutput
{
public:
    AssetOutput(QString folder, DataKey key, std::uint64_t seed, QString scale);

    // Both throw std::runtime_error when the file cannot be written.
    qint64 writeSealed(const QString &fileName, const std::string &json) const;
    qint64 writePlain(const QString &fileName, const QByteArray &bytes) const;

private:
    QString m_folder;
    DataKey m_key;
    std::uint64_t m_seed;
    QString m_scale;
};

} // namespace sorvane::demo
