/*
 * Draws two logos and an inbreeding reference scale with QPainter and returns each as PNG bytes.
 * Each public function takes a transparent canvas of fixed size, paints back to front, ends the
 * painter and passes the image to the encoder. The coordinates are plain pixels on that canvas, so
 * changing a canvas size means changing the numbers drawn on it. Nothing is kept between calls.
 */
#include "demo_gen/images.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <vector>

namespace sorvane::demo {

namespace {

// Encodes into memory: the buffer writes straight into the byte array, so no temporary file is
// involved. The format is named because a buffer has no file extension to infer it from.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The fill is needed because a new QImage holds uninitialised pixels. Whatever is not painted over
// later stays transparent in the PNG.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Sizes are in pixels, not points, so the text keeps its proportion to the drawing whatever the
// screen's resolution. Where Inter is not installed, Qt substitutes another family and text widths
// change.
QFont font(int pixelSize, int weight, double spacing = 0)
{
    QFont f(QStringLiteral("Inter"));
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

// A stretch of the scale, with limits in percent. The label points to text the band does not own,
// so it must outlive the drawing; the callers pass string literals.
struct Band
{
    double from;
    double to;
    QRgb colour;
    const char16_t *label;
};

// One scale: a bar from 0 to 25 % split into its coloured bands, ticks at the
// band limits and the band names underneath.
void drawScale(QPainter &p, const QRectF &bar, const QString &title, const std::vector<Band> &bands)
{
    p.setPen(QColor(0xFFE0E0E0));
    p.setFont(font(26, QFont::DemiBold));
    p.drawText(QRectF(bar.left(), bar.top() - 46, bar.width(), 36), Qt::AlignLeft | Qt::AlignVCenter, title);
    // Maps a percentage to an x position and holds anything above 25 at the right end. On a bar
    // starting at 50 and 1100 wide, 10 % falls at 50 + 1100 × 10 / 25 = 490.
    const auto xOf = [&](double percent) { return bar.left() + bar.width() * std::min(percent, 25.0) / 25.0; };
    QPainterPath clip;
    clip.addRoundedRect(bar, 10, 10);
    // The clip rounds the outer corners of the square-cut bands. It must be undone before the
    // ticks, which lie below the bar and would be clipped away.
    p.save();
    p.setClipPath(clip);
    for (const Band &b : bands)
        p.fillRect(QRectF(xOf(b.from), bar.top(), xOf(b.to) - xOf(b.from), bar.height()), QColor::fromRgba(b.colour));
    p.restore();
    p.setFont(font(18, QFont::Medium));
    for (const Band &b : bands) {
        // Each band marks its lower limit, which is also the upper limit of the band before it.
        // The start at 0 and the end of the bar get no tick.
        if (b.from > 0) {
            p.setPen(QPen(QColor(0xFFE0E0E0), 2));
            p.drawLine(QPointF(xOf(b.from), bar.bottom() + 2), QPointF(xOf(b.from), bar.bottom() + 12));
            p.drawText(QRectF(xOf(b.from) - 40, bar.bottom() + 12, 80, 24), Qt::AlignCenter,
                       QStringLiteral("%1%").arg(b.from));
        }
        p.setPen(Qt::white);
        p.drawText(QRectF(xOf(b.from), bar.top(), xOf(b.to) - xOf(b.from), bar.height()), Qt::AlignCenter,
                   QString::fromUtf16(b.label));
    }
}

} // namespace

QByteArray productLogoPng()
{
    QImage image = canvas(512, 512);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and to the left of the disc's centre at 256, 256, which puts
    // the light side there.
    QRadialGradient fill(QPointF(200, 180), 320);
    fill.setColorAt(0, QColor(0xFF388E3C));
    fill.setColorAt(1, QColor(0xFF123D17));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QPointF(256, 256), 244, 244);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFFE8C158), 10));
    p.drawEllipse(QPointF(256, 256), 222, 222);
    // The initial above a strip of turf with the ball on it.
    p.setPen(Qt::white);
    p.setFont(font(240, QFont::Bold));
    // The box reaches from -24 to 476, so its middle is at 226 and the letter sits 30 pixels above
    // the disc's centre, leaving room for the arc.
    p.drawText(QRectF(0, -24, 512, 500), Qt::AlignCenter, QStringLiteral("S"));
    p.setPen(QPen(QColor(0xFFE8C158), 8, Qt::SolidLine, Qt::RoundCap));
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. Running
    // from 200° through 140° to 340° gives the lower side of the ellipse.
    p.drawArc(QRectF(136, 330, 240, 70), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(330, 374), 15, 15);
    p.end();
    return png(image);
}

QByteArray organisationLogoPng(const QString &shortName)
{
    QImage image = canvas(512, 512);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    // The outline mirrors itself about x = 256 (76 against 436, 172 against 340), so a point moved
    // on one side needs its twin moved too.
    shield.moveTo(76, 60);
    shield.lineTo(436, 60);
    shield.lineTo(436, 270);
    shield.cubicTo(436, 380, 340, 440, 256, 476);
    shield.cubicTo(172, 440, 76, 380, 76, 270);
    shield.closeSubpath();
    p.setPen(QPen(QColor(0xFFE8C158), 8));
    p.setBrush(QColor(0xFF1A2A40));
    p.drawPath(shield);
    // Three trees of the southern forest.
    const double trees[][3] = {{176, 250, 0.8}, {256, 220, 1.0}, {336, 250, 0.8}};
    p.setPen(Qt::NoPen);
    for (const auto &t : trees) {
        const double x = t[0], base = t[1], s = t[2];
        // Tiers go from the top down, each wider than the last. At scale 1 and base 220 their tops
        // are at 70, 108 and 146; as each is 62 high, neighbours overlap by 24 and leave no gap.
        for (int tier = 0; tier < 3; ++tier) {
            const double top = base - s * (150 - tier * 38);
            const double half = s * (30 + tier * 14);
            QPainterPath tri;
            tri.moveTo(x, top);
            tri.lineTo(x + half, top + s * 62);
            tri.lineTo(x - half, top + s * 62);
            tri.closeSubpath();
            p.setBrush(QColor(0xFFA5D6A7));
            p.drawPath(tri);
        }
        p.setBrush(QColor(0xFF8D6E63));
        // The trunk starts above the lower edge of the last tier and is painted after it, so the
        // two join.
        p.drawRect(QRectF(x - 6 * s, base - s * 26, 12 * s, 30 * s));
    }
    p.setPen(QColor(0xFFE8C158));
    p.setFont(font(46, QFont::Bold, 2));
    p.drawText(QRectF(76, 290, 360, 70), Qt::AlignCenter, shortName.toUpper());
    p.setPen(QColor(0xFFE0E0E0));
    p.setFont(font(26, QFont::Medium, 6));
    p.drawText(QRectF(76, 356, 360, 40), Qt::AlignCenter, QStringLiteral("HARAS"));
    p.end();
    return png(image);
}

QByteArray inbreedingScalePng()
{
    QImage image = canvas(1200, 600);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF18221E));
    p.drawRoundedRect(QRectF(0, 0, 1200, 600), 24, 24);
    p.setPen(Qt::white);
    p.setFont(font(34, QFont::Bold));
    p.drawText(QRectF(50, 28, 1100, 50), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Escala de referencia · Reference scale"));
    // Each band must begin where the previous one ends, or the bar shows a gap. The two scales cut
    // at different limits: 12 % is "Alto" for pedigree F but "Bajo" for FROH.
    drawScale(p, QRectF(50, 160, 1100, 64), QStringLiteral("Pedigrí (F) · Pedigree (F)"),
              {{0, 5, 0xFF2E7D32, u"Bajo · Low"},
               {5, 10, 0xFFF9A825, u"Mediano · Medium"},
               {10, 15, 0xFFE65100, u"Alto · High"},
               {15, 25, 0xFFB71C1C, u"Muy alto · Very high"}});
    drawScale(p, QRectF(50, 350, 1100, 64), QStringLiteral("Genómica (FROH) · Genomic (FROH)"),
              {{0, 10, 0xFF1B5E20, u"Muy bajo · Very low"},
               {10, 14, 0xFF2E7D32, u"Bajo · Low"},
               {14, 18, 0xFFF9A825, u"Mediano"},
               {18, 21, 0xFFE65100, u"Alto · High"},
               {21, 25, 0xFFB71C1C, u"Muy alto"}});
    p.setPen(QColor(0xFF98A39C));
    p.setFont(font(20, QFont::Normal));
    p.drawText(
        QRectF(50, 470, 1100, 100), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("F y FROH son medidas distintas, cada una con sus propias bandas: no se comparan número a "
                       "número.\nF and FROH are different measures, each with its own bands: do not compare "
                       "them number against number."));
    p.end();
    return png(image);
}

} // namespace sorvane::demo
