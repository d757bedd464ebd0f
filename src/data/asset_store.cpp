/*
 * Builds the paths of bundled files and reads them whole from a folder on disk. The store checks
 * each path by its text alone before joining it to the bundle folder, so a refused name never
 * reaches the file system.
 */
#include "data/asset_store.h"

#include "json/data_error.h"

#include <QFile>

namespace sorvane {

QString assetRoot()
{
    return QString::fromUtf16(kAssetRoot);
}

QString assetPath(QStringView fileName)
{
    QString path = assetRoot();
    path.append(u'/').append(fileName);
    return path;
}

bool isContainedAssetName(QStringView name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
        return false;
    // Empty segments are kept by the split, so "a//b" and "a/" are refused along with "a/../b".
    for (const QStringView segment : name.tokenize(u'/')) {
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            return false;
    }
    return true;
}

FolderAssetStore::FolderAssetStore(QString bundleFolder)
    : m_bundleFolder(std::move(bundleFolder))
{
}

QByteArray FolderAssetStore::read(const QString &relativePath) const
{
    if (!isContainedAssetName(relativePath))
        throw DataFormatError(QStringLiteral("asset path \"") + relativePath
                              + QStringLiteral("\" does not stay inside the bundle"));
    QFile file(m_bundleFolder + u'/' + relativePath);
    // A file that does not exist gets its own error type, for which AssetLoadException adds the
    // rebuild advice. One that exists but cannot be opened falls through to the error below,
    // without that advice.
    if (!file.open(QIODevice::ReadOnly) && !file.exists())
        throw MissingAssetError(QStringLiteral("asset \"") + relativePath + QStringLiteral("\" is not in the bundle (")
                                + file.errorString() + u')');
    if (!file.isOpen())
        throw DataFormatError(QStringLiteral("asset \"") + relativePath + QStringLiteral("\" is not in the bundle (")
                              + file.errorString() + u')');
    return file.readAll();
}

} // namespace sorvane
