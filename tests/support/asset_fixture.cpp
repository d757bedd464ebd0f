#include "support/asset_fixture.h"

#include "data/asset_cipher.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace sorvane::test {

DataKey testKey()
{
    return DataKey{QByteArray("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="),
                   QStringLiteral("tests/test_settings.env")};
}

DataKey keyOfLength(int bytes)
{
    return DataKey{QByteArray(bytes, '\x5a').toBase64(), QStringLiteral("flavours/x/build_settings.env")};
}

AssetFixture::AssetFixture()
{
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("data/Sorvane/assets")))
        throw std::runtime_error("cannot create a temporary asset folder");
}

QString AssetFixture::assetsFolder() const
{
    return m_dir.path() + QStringLiteral("/data/Sorvane/assets");
}

void AssetFixture::writePlain(const QString &fileName, const QByteArray &content) const
{
    QFile file(assetsFolder() + u'/' + fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write a fixture file");
}

void AssetFixture::writeSealed(const QString &fileName, const QByteArray &content) const
{
    // A fixed initialisation vector keeps every run alike: with a fresh one, a
    // wrong key deciphers a file to valid padding about once in 256 runs, and
    // the tests of wrong keys would then see another failure.
    const QByteArray iv(16, '\x5a');
    writePlain(fileName, sealAssetBytes(content, testKey(), iv));
}

void AssetFixture::remove(const QString &fileName) const
{
    QFile::remove(assetsFolder() + u'/' + fileName);
}

std::shared_ptr<const AssetStore> AssetFixture::store() const
{
    return std::make_shared<FolderAssetStore>(m_dir.path());
}

} // namespace sorvane::test
