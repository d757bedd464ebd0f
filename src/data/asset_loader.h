#pragma once

#include "data/data_key.h"

#include <QByteArray>
#include <QString>

namespace sorvane {

class AssetStore;

// The whole asset, unchanged. Throws when it is not in the store.
QByteArray loadAssetBytes(const AssetStore &store, const QString &assetPath);

// loadAssetBytes followed by decodeAssetBytes: the JSON text, unparsed, so that
// each caller checks the document's shape itself.
QByteArray loadJsonAsset(const AssetStore &store, const QString &assetPath, const DataKey &key);

} // namespace sorvane
