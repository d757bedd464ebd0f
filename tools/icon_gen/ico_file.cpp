#include "icon_gen/ico_file.h"

#include <QBuffer>
#include <QDataStream>

namespace sorvane::icon {

namespace {

constexpr int kPngFromSize = 256;
constexpr quint32 kBitmapInfoHeaderSize = 40;
constexpr quint32 kIconDirSize = 6;
constexpr quint32 kIconDirEntrySize = 16;

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The image as an icon bitmap: header with doubled height (colour plus mask),
// then the colour rows and the mask rows, both from the bottom row up.
QByteArray bitmapBytes(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    const int maskStride = ((size + 31) / 32) * 4; // rows padded to 32 bits
    const quint32 colourBytes = quint32(size) * quint32(size) * 4;
    const quint32 maskBytes = quint32(maskStride) * quint32(size);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << kBitmapInfoHeaderSize << qint32(size) << qint32(size * 2) << quint16(1) << quint16(32)
        << quint32(0) /* no compression */ << colourBytes + maskBytes << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    for (int y = size - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size; ++x)
            out << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x])) << quint8(qAlpha(row[x]));
    }
    // Mask bit 1: the pixel is transparent (read by systems that ignore the alpha channel).
    for (int y = size - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray maskRow(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(row[x]) == 0)
                maskRow[x / 8] = char(quint8(maskRow[x / 8]) | (0x80 >> (x % 8)));
        }
        out.writeRawData(maskRow.constData(), maskRow.size());
    }
    return bytes;
}

} // namespace

QByteArray icoFile(const std::vector<QImage> &images)
{
    std::vector<QByteArray> bodies;
    for (const QImage &image : images) {
        if (image.isNull() || image.width() != image.height() || image.width() > kPngFromSize)
            return {};
        bodies.push_back(image.width() >= kPngFromSize ? pngBytes(image) : bitmapBytes(image));
        if (bodies.back().isEmpty())
            return {};
    }

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) /* icon */ << quint16(images.size());
    quint32 offset = kIconDirSize + kIconDirEntrySize * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        // A width or height of 256 is written as 0.
        out << quint8(size % 256) << quint8(size % 256) << quint8(0) /* no palette */ << quint8(0) << quint16(1)
            << quint16(32) << quint32(bodies[i].size()) << offset;
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray &body : bodies)
        out.writeRawData(body.constData(), body.size());
    return file;
}

} // namespace sorvane::icon
