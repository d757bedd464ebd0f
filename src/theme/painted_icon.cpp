/*
 * Turns a drawing function into a QIcon without storing any picture. The normal and active looks
 * are drawn straight onto the target painter. The others are first rendered to a pixmap, which the
 * application's style then alters.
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

// The largest square centred in the rectangle: an icon keeps its proportions.
QRectF squareIn(const QRectF &rect)
{
    // A rectangle 40 by 24 gives a square of 24 that starts at x 8.
    const qreal side = std::min(rect.width(), rect.height());
    return {rect.center().x() - side / 2, rect.center().y() - side / 2, side, side};
}

class PaintedIconEngine : public QIconEngine
{
public:
    explicit PaintedIconEngine(IconPainter paint)
        : m_paint(std::move(paint))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal || mode == QIcon::Active) {
            painter->save();
            m_paint(*painter, squareIn(rect));
            painter->restore();
            return;
        }
        // The style's disabled or selected look works on pixels.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // Rendered in device pixels and then tagged with the ratio, so it keeps its logical size:
        // 16 by 16 at ratio 1.5 becomes 24 by 24 pixels.
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture(size);
        // A new pixmap has undefined content, so it must be cleared first.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        m_paint(painter, squareIn(QRectF(QPointF(0, 0), size)));
        painter.end();
        // Without a QApplication there is no widget style to ask, so the plain picture is returned
        // for every mode.
        if (mode == QIcon::Normal || mode == QIcon::Active
            || !qobject_cast<QApplication *>(QCoreApplication::instance()))
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine *clone() const override { return new PaintedIconEngine(m_paint); }

    QString key() const override { return QStringLiteral("sorvanePainted"); }

private:
    IconPainter m_paint;
};

} // namespace

QIcon paintedIcon(IconPainter paint)
{
    // The icon takes ownership of the engine.
    return QIcon(new PaintedIconEngine(std::move(paint)));
}

} // namespace sorvane
