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
    writePlain(fileName, sealAssetBytes(content, testKey()));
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
