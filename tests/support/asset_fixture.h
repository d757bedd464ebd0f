#pragma once

#include "data/asset_store.h"
#include "data/data_key.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace sorvane::test {

// The key every data-layer test enciphers its fixtures with.
DataKey testKey();
// A key whose base64 text decodes to the given number of bytes.
DataKey keyOfLength(int bytes);

// A temporary bundle folder holding data/Sorvane/assets, filled file by file.
class AssetFixture
{
public:
    AssetFixture();

    // Writes an asset as it is (plain) or enciphered with testKey().
    void writePlain(const QString &fileName, const QByteArray &content) const;
    void writeSealed(const QString &fileName, const QByteArray &content) const;
    void writeRaw(const QString &fileName, const QByteArray &bytes) const { writePlain(fileName, bytes); }
    void remove(const QString &fileName) const;

    QString bundleFolder() const { return m_dir.path(); }
    QString assetsFolder() const;
    std::shared_ptr<const AssetStore> store() const;

private:
    QTemporaryDir m_dir;
};

} // namespace sorvane::test
