/*
 * Shows a label over its parent that ignores the mouse and deletes itself after kDurationMs.
 */
#include "controls/transient_message.h"

#include "theme/colors.h"

#include <QTimer>

namespace sorvane {

TransientMessage::TransientMessage(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(QStringLiteral("transientMessage"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3; border-radius: 10px;"
                                 " padding: 12px 18px; }")
                      .arg(palette::css(palette::surfaceHigh), palette::css(palette::onSurface), palette::css(palette::outline)));
    QTimer::singleShot(kDurationMs, this, &QObject::deleteLater);
}

// Needs a parent. The width is fixed first, so that adjustSize() finds the height of the wrapped
// text. In a host 800 wide the label is 640 wide at x = 80.
void TransientMessage::reposition()
{
    const QWidget *host = parentWidget();
    const int width = qMin(host->width() - 32, 640);
    setFixedWidth(width);
    adjustSize();
    move((host->width() - width) / 2, host->height() - height() - 96);
    raise();
}

} // namespace sorvane
