/*
 * Builds small widgets for screens to share and holds a few helpers for focus, styling and
 * layouts. The text label makers end in setUpLabel(), which treats text as plain and ties font and
 * text to the environment. Looks are set in two ways: by a dynamic property such as muted or card,
 * left for a style sheet to match, or by a style sheet on the widget itself.
 */
#include "controls/ui_helpers.h"

#include "controls/wrapped_label.h"

#include "theme/colors.h"
#include "theme/metrics.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

namespace sorvane::ui {

void setEnabledKeepingFocus(QWidget *control, bool enabled)
{
    static constexpr char kFocusBack[] = "sorvaneFocusBack";
    if (!enabled && control->isEnabled() && control->hasFocus()) {
        // Remembers that this control lost the focus by being disabled. Focus is cleared before
        // the disabling because Qt would otherwise hand it to the next widget in the tab order,
        // and the check further down would find it taken.
        control->setProperty(kFocusBack, true);
        control->clearFocus();
    }
    control->setEnabled(enabled);
    if (enabled && control->property(kFocusBack).toBool()) {
        // The mark is removed even if focus is not given back, so a later enable cannot take the
        // focus unexpectedly.
        control->setProperty(kFocusBack, QVariant());
        // Only when nothing else took the focus meanwhile.
        QWidget *focused = QApplication::focusWidget();
        if ((!focused || focused == control->window()) && control->isVisible())
            control->setFocus(Qt::OtherFocusReason);
    }
}

// Qt does not re-evaluate style sheet rules when a dynamic property changes, so the style has to
// be removed and applied again.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void setRole(QWidget *widget, const UiEnvironment &env, typography::Role role, std::optional<int> weight)
{
    live::setFont(widget, env, role, weight);
}

void setMuted(QWidget *widget, bool muted)
{
    widget->setProperty("muted", muted);
    repolish(widget);
}

// Replaces the widget's whole style sheet, so an earlier one set on it is lost.
void setTextColor(QWidget *widget, quint32 argb)
{
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(argb)));
}

namespace {

QLabel *setUpLabel(QLabel *l, const UiEnvironment &env, const live::TextSource &text, typography::Role role)
{
    l->setTextFormat(Qt::PlainText);
    live::setFont(l, env, role);
    text.applyTo(l, env);
    return l;
}

} // namespace

QLabel *label(const UiEnvironment &env, const live::TextSource &text, typography::Role role, QWidget *parent)
{
    return setUpLabel(new QLabel(parent), env, text, role);
}

QLabel *mutedLabel(const UiEnvironment &env, const live::TextSource &text, typography::Role role, QWidget *parent)
{
    QLabel *l = label(env, text, role, parent);
    l->setProperty("muted", true);
    return l;
}

QLabel *wrappedLabel(const UiEnvironment &env, const live::TextSource &text, typography::Role role, QWidget *parent)
{
    return setUpLabel(new WrappedLabel(parent), env, text, role);
}

QLabel *paragraph(const UiEnvironment &env, const live::TextSource &text, typography::Role role, QWidget *parent)
{
    QLabel *l = wrappedLabel(env, text, role, parent);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QLabel *coloredLabel(const UiEnvironment &env, const live::TextSource &text, typography::Role role, quint32 argb,
                     QWidget *parent)
{
    QLabel *l = label(env, text, role, parent);
    setTextColor(l, argb);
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

QPushButton *button(const UiEnvironment &env, const live::TextSource &text, const char *variant, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setProperty("variant", QLatin1StringView(variant));
    b->setCursor(Qt::PointingHandCursor);
    const bool toggle = qstrcmp(variant, "toggle") == 0;
    live::setFont(b, env, toggle ? typography::Role::toggle : typography::Role::button);
    text.applyTo(b, env);
    return b;
}

QLabel *iconLabel(const UiEnvironment &env, Icon icon, quint32 argb, double size, QWidget *parent)
{
    auto *l = new QLabel(parent);
    // The callback holds the service and not env, so the service has to outlive the label.
    const TextScaleService &scale = env.textScale();
    live::onTextScale(l, env, [l, &scale, icon, argb, size] {
        // A size of 15 at a scale of 1.5 gives 22.5, which rounds to 23 pixels a side.
        const int side = qRound(size * scale.value());
        l->setPixmap(makeIcon(icon, palette::qt(argb), side).pixmap(side, side));
        l->setFixedSize(side, side);
    });
    return l;
}

QWidget *contentRow(QWidget *parent, int top, int bottom)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(metrics::pagePadding, top, metrics::pagePadding, bottom);
    layout->setSpacing(0);
    return row;
}

QWidget *placeInRow(QWidget *row, QWidget *content)
{
    // The row should come from contentRow(): the cast below relies on its QHBoxLayout.
    Q_ASSERT(content->parentWidget() == row);
    content->setMaximumWidth(metrics::contentWidth);
    // The spacers take what the column leaves, so the content stays centred.
    auto *layout = static_cast<QHBoxLayout *>(row->layout());
    layout->addStretch(0);
    layout->addWidget(content, 1);
    layout->addStretch(0);
    return row;
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Deferred: the widget may be the sender of the signal that caused the rebuild.
        if (QWidget *w = item->widget()) {
            // The widget lives on until the event loop deletes it, so it is hidden at once, and
            // its name is cleared so that a lookup by name finds its replacement.
            w->hide();
            w->setObjectName(QString());
            w->deleteLater();
        } else if (QLayout *child = item->layout())
            clearLayout(child);
        // An item does not own its widget, so this frees just the item. A nested layout is its own
        // item and is emptied before it goes.
        delete item;
    }
}

} // namespace sorvane::ui
