#include "controls/asset_image.h"

#include "data/asset_store.h"
#include "json/data_error.h"

#include <QDebug>

#include <algorithm>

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

namespace {

// `logical` logical pixels along the side whose source length is `sourceLength`:
// as many pixels as the density asks for, or all the source has when it has fewer.
QPixmap scaledAlong(const QPixmap &source, int logical, int sourceLength, qreal devicePixelRatio, bool alongHeight)
{
    if (source.isNull() || logical <= 0 || sourceLength <= 0)
        return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int pixels = std::max(logical, std::min(sourceLength, qRound(logical * ratio)));
    QPixmap scaled = alongHeight ? source.scaledToHeight(pixels, Qt::SmoothTransformation)
                                 : source.scaledToWidth(pixels, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(qreal(pixels) / logical);
    return scaled;
}

} // namespace

QPixmap scaledToLogicalHeight(const QPixmap &source, int height, qreal devicePixelRatio)
{
    return scaledAlong(source, height, source.height(), devicePixelRatio, true);
}

QPixmap scaledToLogicalWidth(const QPixmap &source, int width, qreal devicePixelRatio)
{
    return scaledAlong(source, width, source.width(), devicePixelRatio, false);
}

} // namespace sorvane
