#include "controls/ui_helpers.h"

#include "theme/colors.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

namespace sorvane::ui {

void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void setRole(QWidget *widget, typography::Role role)
{
    widget->setProperty("role", QLatin1StringView(typography::style(role).name));
    repolish(widget);
}

void setMuted(QWidget *widget, bool muted)
{
    widget->setProperty("muted", muted);
    repolish(widget);
}

void setTextColor(QWidget *widget, quint32 argb)
{
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(color::css(argb)));
}

QLabel *label(const QString &text, typography::Role role, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setProperty("role", QLatin1StringView(typography::style(role).name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *mutedLabel(const QString &text, typography::Role role, QWidget *parent)
{
    QLabel *l = label(text, role, parent);
    l->setProperty("muted", true);
    return l;
}

QLabel *paragraph(const QString &text, typography::Role role, QWidget *parent)
{
    QLabel *l = label(text, role, parent);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QFrame *card(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setProperty("card", true);
    return f;
}

QFrame *divider(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setProperty("divider", true);
    f->setFixedHeight(1);
    return f;
}

QPushButton *button(const QString &text, const char *variant, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setProperty("variant", QLatin1StringView(variant));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Deferred: the widget may be the sender of the signal that caused the rebuild.
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setObjectName(QString());
            w->deleteLater();
        }
        else if (QLayout *child = item->layout())
            clearLayout(child);
        delete item;
    }
}

} // namespace sorvane::ui
