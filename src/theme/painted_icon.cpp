/*
 * Turns a drawing function into a QIcon through a custom icon engine. Normal and active icons are
 * drawn straight onto the target painter, while disabled and selected ones go through
 * scaledPixmap, where the style recolours the pixels. Both ways place the drawing with squareIn,
 * so they agree in size and position.
 */
#include "theme/painted_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace sorvane {

namespace {

// The square of the given side centred in the rectangle, never larger than
// the rectangle's shorter side: an icon keeps its proportions.
QRectF squareIn(const QRectF &rect, qreal side)
{
    // With side 24, a 40 x 30 rectangle gives a 24 square at (8, 3), and a 20 x 16 one shrinks it
    // to 16.
    side = std::min({side, rect.width(), rect.height()});
    return {rect.center().x() - side / 2, rect.center().y() - side / 2, side, side};
}

class PaintedIconEngine : public QIconEngine
{
public:
    PaintedIconEngine(IconPainter paint, int side)
        : m_paint(std::move(paint))
        , m_side(side)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal || mode == QIcon::Active) {
            painter->save();
            m_paint(*painter, squareIn(rect, m_side));
            painter->restore();
            return;
        }
        // The style's disabled or selected look works on pixels.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // Rendered in device pixels and then tagged with the ratio, so it covers the same logical
        // area: 24 x 24 at 1.5 becomes a picture of 36 x 36.
        QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels, scale the pixel density it is shown at.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // m_side is in logical pixels and must be scaled to match size; otherwise the icon would
        // fill half the width at a density of 2.
        m_paint(painter, squareIn(QRectF(QPointF(0, 0), size), m_side * scale));
        painter.end();
        // Only a QApplication has a widget style; without one the plain picture is returned for
        // the other modes too.
        if (mode == QIcon::Normal || mode == QIcon::Active
            || !qobject_cast<QApplication *>(QCoreApplication::instance()))
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(m_side, m_side)}; }

    QIconEngine *clone() const override { return new PaintedIconEngine(m_paint, m_side); }

    QString key() const override { return QStringLiteral("sorvanePainted"); }

private:
    IconPainter m_paint;
    int m_side;
};

} // namespace

QIcon paintedIcon(IconPainter paint, int side)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new PaintedIconEngine(std::move(paint), side));
}

} // namespace sorvane
