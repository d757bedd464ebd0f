#include "controls/elided_label.h"

#include <QPainter>

namespace sorvane {

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for a couple of letters and the ellipsis.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("Mm…")), QLabel::minimumSizeHint().height());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    const QRect box = contentsRect();
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
}

} // namespace sorvane
