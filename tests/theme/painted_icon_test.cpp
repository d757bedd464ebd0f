#include "theme/icons.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// The smallest rectangle around the pixels that are not transparent.
QRect paintedBounds(const QPixmap &picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(PaintedIcon, IsDrawnAtTheSizeItWasMadeForInTheMiddleOfALargerSpaceAndShrinksToASmallerOne)
{
    struct Case
    {
        int side; // the size the icon is made for
        int asked; // the picture asked for, logical pixels
        qreal ratio;
        int drawn; // the side of the square the icon fills, device pixels
    };
    for (const Case &c : {Case{18, 18, 1.0, 18}, Case{16, 40, 1.0, 16}, Case{24, 12, 1.0, 12}, Case{16, 40, 2.0, 32},
                          Case{20, 20, 1.5, 30}}) {
        const QPixmap picture = makeIcon(Icon::info, Qt::black, c.side).pixmap(QSize(c.asked, c.asked), c.ratio);
        const int device = qRound(c.asked * c.ratio);
        ASSERT_EQ(picture.width(), device) << c.side << " in " << c.asked << " at " << c.ratio;
        const QRect bounds = paintedBounds(picture);
        // The ring of the information icon spans about 20 of the 24 units.
        EXPECT_NEAR(bounds.width(), c.drawn * 20.0 / 24, 2) << c.side << " in " << c.asked << " at " << c.ratio;
        EXPECT_NEAR(bounds.center().x(), device / 2.0, 1.5) << c.side << " in " << c.asked << ": in the middle";
        EXPECT_NEAR(bounds.center().y(), device / 2.0, 1.5) << c.side << " in " << c.asked << ": in the middle";
    }
}

TEST(PaintedIcon, NamesTheSizeItWasMadeFor)
{
    EXPECT_EQ(makeIcon(Icon::search, Qt::black, 18).availableSizes(), QList<QSize>{QSize(18, 18)});
}

} // namespace
} // namespace sorvane
