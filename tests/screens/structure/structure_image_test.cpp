/*
 * Checks the names given to exported files and the picture an export holds. The picture test fills
 * a StructurePainter by hand, renders it to PNG bytes through StructureImage and decodes them
 * again; shapes are then sampled at single pixels and text by counting coloured pixels in an area.
 * The last test measures drawClampedText alone, by the height it returns.
 */
#include "data/export_writer.h"
#include "models/structure.h"
#include "models/structure_facets.h"
#include "screens/structure/structure_image.h"
#include "support/gtest_qt_printers.h"
#include "theme/typography.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(StructureExportFileName, KeepsPlainCharactersAndJoinsWordsWithUnderscores)
{
    // Runs of spaces become one underscore and are trimmed at the ends, while tabs, line breaks,
    // other punctuation and non-ASCII letters are dropped, so "Ñandú" shrinks to "and". A cohort
    // with nothing left becomes "cohorte". Slashes and dots vanish from the axis labels too.
    const struct
    {
        const char16_t *cohort;
        const char16_t *x;
        const char16_t *y;
        const char16_t *name;
    } cases[] = {
        {u"Polo 2024 (all)", u"PC1", u"PC3", u"Estructura_Polo_2024_all_PC1-PC3.png"},
        {u"¡¿(…)!?.,;", u"PC1", u"PC2", u"Estructura_cohorte_PC1-PC2.png"},
        {u"", u"PC2", u"PC2", u"Estructura_cohorte_PC2-PC2.png"},
        {u"   ", u"PC1", u"PC2", u"Estructura_cohorte_PC1-PC2.png"},
        {u"  Haras   del Sur ", u"PC 1", u"Eje/2", u"Estructura_Haras_del_Sur_PC_1-Eje2.png"},
        {u"Pañuelo Ñandú", u"PC1", u"PC2", u"Estructura_Pauelo_and_PC1-PC2.png"},
        {u"line\tbreak\nhere", u"PC1", u"PC2", u"Estructura_linebreakhere_PC1-PC2.png"},
        {u"a_b-c", u"..\\x", u"y/..", u"Estructura_a_b-c_x-y.png"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(
            ExportWriter::fileName(QString::fromUtf16(c.cohort), QString::fromUtf16(c.x), QString::fromUtf16(c.y)),
            QStringView(c.name));
    }
}

StructurePoint animal(const char *id, const char *level, double x, double y)
{
    StructurePoint p;
    p.id = QString::fromUtf8(id);
    p.name = p.id;
    p.level = QString::fromUtf8(level);
    p.pc = {x, y};
    return p;
}

// How far a pixel is from a colour, summed over the channels.
int distance(QRgb pixel, quint32 argb)
{
    // Alpha is ignored, so 0 means equal red, green and blue.
    return std::abs(qRed(pixel) - int(qRed(argb))) + std::abs(qGreen(pixel) - int(qGreen(argb)))
        + std::abs(qBlue(pixel) - int(qBlue(argb)));
}

// QRect's right() and bottom() are the last column and row inside it, hence the inclusive loops.
// The limit of 30 also counts smoothed glyph edges that almost reach the full colour.
int pixelsNear(const QImage &image, const QRect &area, quint32 argb)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += distance(image.pixel(x, y), argb) < 30;
    }
    return count;
}

TEST(StructureImage, ThePlotAboveAFooterWithTitleLinesAndWarning)
{
    // On the 1600 × 1010 plot, data (x, y) lands at (800 + 461x, 505 − 461y).
    const std::vector<StructurePoint> points = {animal("low", "Low", -1, -1), animal("high", "High", 1, 1),
                                                animal("mid", "High", 0.5, -0.5)};
    const FacetColors colors({QStringLiteral("High"), QStringLiteral("Low")});
    StructurePainter painter;
    painter.allPoints = &points;
    // These pointers go into the vector above, which must not grow while the painter is used.
    painter.drawn = {&points[1], &points[2]}; // the level "Low" is hidden
    painter.colorOf = [colors](const StructurePoint &p) { return colors.colorOf(p, u"level"); };
    painter.xLabel = QStringLiteral("PC1 (12.3%)");
    painter.yLabel = QStringLiteral("PC2 (8.0%)");

    const QString title = QStringLiteral("Genomic structure");
    const QStringList lines = {QStringLiteral("Cohort: Polo · 3 genotyped animals"),
                               QStringLiteral("Positions, not relatedness.")};
    const QByteArray png = StructureImage::render(lines, painter, title, QStringLiteral("Flat variance spectrum"));
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const QImage image = QImage::fromData(png, "PNG");
    ASSERT_EQ(image.size(), QSize(1600, 1200));

    // By the mapping above, (1, 1) lands at 800 + 461 = 1261 and 505 − 461 = 44, and (0.5, −0.5)
    // at 1030.5 and 735.5. The hidden (−1, −1) would be at 339 and 966, where only the ground
    // colour may show.
    EXPECT_EQ(distance(image.pixel(1261, 44), 0xFF3987E5), 0) << "a dot of the first level";
    EXPECT_EQ(distance(image.pixel(1030, 736), 0xFF3987E5), 0);
    EXPECT_EQ(distance(image.pixel(339, 966), 0xFF131B18), 0) << "the hidden level is not drawn";
    EXPECT_EQ(distance(image.pixel(800, 300), 0xFF34443D), 0) << "the vertical axis line through the origin";
    EXPECT_EQ(distance(image.pixel(1500, 505), 0xFF34443D), 0) << "the horizontal axis line";
    EXPECT_EQ(distance(image.pixel(1590, 1195), 0xFF232323), 0) << "the footer band";
    EXPECT_EQ(distance(image.pixel(1590, 1005), 0xFF131B18), 0) << "the plot's ground above it";
    // Glyph shapes vary with the font, so text is tested only by a minimum of pixels in its
    // colour.
    EXPECT_GT(pixelsNear(image, QRect(36, 1028, 400, 36), 0xFFFFFFFF), 50) << "the white title";
    EXPECT_GT(pixelsNear(image, QRect(36, 1060, 600, 70), 0xFFB0B0B0), 50) << "the grey lines";
    EXPECT_GT(pixelsNear(image, QRect(36, 1100, 600, 100), 0xFFE0C89A), 50) << "the warning";
    EXPECT_GT(pixelsNear(image, QRect(0, 0, 300, 40), 0xFFC9CCC4), 10) << "the y-axis label at the top left";
    EXPECT_GT(pixelsNear(image, QRect(1300, 975, 300, 30), 0xFFC9CCC4), 10) << "the x-axis label at the bottom right";

    const QImage plain = StructureImage::picture(lines, painter, title, std::nullopt);
    EXPECT_EQ(pixelsNear(plain, QRect(0, 1010, 1600, 190), 0xFFE0C89A), 0) << "no warning, no warning colour";
}

TEST(StructureImage, TextLinesWrapOnAtMostTwoLines)
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const QFont font = typography::font(18, QFont::Normal, 1.0);
    const double line = drawClampedText(p, QStringLiteral("One"), font, QPointF(0, 0), 300, 2);
    EXPECT_GT(line, 0);
    // 660 characters cannot fit two lines of 300 pixels at this size, so the line limit decides
    // the height.
    const QString longText = QStringLiteral("many words ").repeated(60);
    EXPECT_DOUBLE_EQ(drawClampedText(p, longText, font, QPointF(0, 0), 300, 2), 2 * line);
    EXPECT_DOUBLE_EQ(drawClampedText(p, longText, font, QPointF(0, 0), 300, 1), line);
}

} // namespace
} // namespace sorvane
