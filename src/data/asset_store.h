#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace sorvane {

// Folder of every data file and logo inside the bundle.
inline constexpr char16_t kAssetRoot[] = u"data/Sorvane/assets";

QString assetRoot();
// assetRoot() + "/" + fileName.
QString assetPath(QStringView fileName);

// True for a relative name that stays inside the folder it is resolved in: no
// absolute path, drive or backslash, no "." or ".." segment, no empty segment.
bool isContainedAssetName(QStringView name);

// Read-only store of the files packaged with the program, read whole by
// relative path. Tests point a FolderAssetStore at a fixture folder.
class AssetStore
{
public:
    virtual ~AssetStore() = default;
    // Throws DataFormatError when the asset is not in the store.
    virtual QByteArray read(const QString &relativePath) const = 0;
};

class FolderAssetStore final : public AssetStore
{
public:
    explicit FolderAssetStore(QString bundleFolder);

    QByteArray read(const QString &relativePath) const override;
    const QString &bundleFolder() const { return m_bundleFolder; }

private:
    QString m_bundleFolder;
};

} // namespace sorvane
