#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

namespace sorvane {

class AssetStore;

// An image of the bundle, or a null pixmap when it is missing or unreadable
// (callers show their fallback; the reason goes to the debug log).
QPixmap loadAssetImage(const AssetStore &assets, const std::optional<QString> &assetPath);

} // namespace sorvane
