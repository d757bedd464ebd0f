#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace sorvane::icon {

// A Windows icon file holding the given square images (1 to 256 pixels wide),
// in the given order. Images below 256 pixels are stored as 32-bit bitmaps with
// their transparency mask, the 256-pixel one as PNG, the way the system's own
// icons are stored. Returns an empty array for an image it cannot store.
QByteArray icoFile(const std::vector<QImage> &images);

} // namespace sorvane::icon
