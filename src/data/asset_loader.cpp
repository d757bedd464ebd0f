/*
 * Joins the store to the decoder: an asset is read whole, then handed over as a temporary and
 * deciphered without another copy.
 */
#include "data/asset_loader.h"

#include "data/asset_cipher.h"
#include "data/asset_store.h"

namespace sorvane {

QByteArray loadAssetBytes(const AssetStore &store, const QString &assetPath)
{
    return store.read(assetPath);
}

QByteArray loadJsonAsset(const AssetStore &store, const QString &assetPath, const DataKey &key)
{
    return decodeAssetBytes(loadAssetBytes(store, assetPath), key);
}

} // namespace sorvane
