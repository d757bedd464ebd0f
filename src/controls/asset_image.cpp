#include "controls/asset_image.h"

#include "data/asset_store.h"
#include "data/data_error.h"

#include <QDebug>

namespace sorvane {

QPixmap loadAssetImage(const AssetStore &assets, const std::optional<QString> &assetPath)
{
    if (!assetPath)
        return {};
    QPixmap pixmap;
    try {
        if (!pixmap.loadFromData(assets.read(*assetPath)))
            qDebug().noquote() << "[assets] not an image:" << *assetPath;
    } catch (const std::exception &e) {
        qDebug().noquote() << "[assets]" << errorText(e);
    }
    return pixmap;
}

} // namespace sorvane
