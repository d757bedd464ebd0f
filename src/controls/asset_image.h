#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

namespace sorvane {

class AssetStore;

// An image of the bundle, or a null pixmap when it is missing or unreadable
// (callers show their fallback; the reason goes to the debug log).
QPixmap loadAssetImage(const AssetStore &assets, const std::optional<QString> &assetPath);

// The picture at a logical size (the other side in proportion) for a screen of
// this pixel density: it keeps up to `devicePixelRatio` of the source's pixels
// per logical pixel, so a detailed picture stays sharp at 150 % or 200 %
// instead of being shrunk to the logical size and blown up again.
QPixmap scaledToLogicalHeight(const QPixmap &source, int height, qreal devicePixelRatio);
QPixmap scaledToLogicalWidth(const QPixmap &source, int width, qreal devicePixelRatio);

} // namespace sorvane
