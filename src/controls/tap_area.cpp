/*
 * Makes a whole region act as one button, with a hover tint and an accessibility object of its
 * own. The first TapArea built registers a factory that Qt asks for accessible interfaces; it
 * answers for TapArea objects and returns null for others. A press from a screen reader ends in
 * click(), like one from the mouse.
 */
#include "controls/tap_area.h"

#include "theme/colors.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>

namespace sorvane {

namespace {

// A tap area is a button to a screen reader, named by what its labels say
// (read when asked, so it follows the language without being told).
class TapAreaAccessible : public QAccessibleWidget
{
public:
    explicit TapAreaAccessible(TapArea *area)
        : QAccessibleWidget(area, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        // A name set on the widget itself wins over the labels.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        QStringList parts;
        for (const QLabel *label : widget()->findChildren<QLabel *>()) {
            // isHidden() is about the label's own state, so a label still counts when only a
            // parent is hidden. Icon labels have no text and drop out.
            if (!label->isHidden() && !label->text().isEmpty())
                parts << label->text();
        }
        return parts.join(u' ');
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            static_cast<TapArea *>(widget())->click();
    }
};

QAccessibleInterface *tapAreaInterface(const QString &, QObject *object)
{
    if (auto *area = qobject_cast<TapArea *>(object))
        return new TapAreaAccessible(area);
    return nullptr;
}

} // namespace

TapArea::TapArea(QWidget *parent)
    : QAbstractButton(parent)
{
    // A function-local static runs its initialiser once, so further areas do not install the
    // factory again.
    static const bool registered = [] {
        QAccessible::installFactory(tapAreaInterface);
        return true;
    }();
    Q_UNUSED(registered);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint on enter and leave, which paintEvent() needs for the tint to appear and go.
    setAttribute(Qt::WA_Hover);
}

void TapArea::paintEvent(QPaintEvent *)
{
    if (!underMouse())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::withOpacity(palette::white, 0.04));
    p.drawRoundedRect(rect(), 8, 8);
}

} // namespace sorvane
