/*
 * Ties what widgets show to the language and text scale services. Nearly all functions end in one
 * binding routine, which runs an update at once and connects it to the change signals. Each
 * binding is a small named child object of its owner: the name is the slot, so a second binding to
 * a slot replaces the first, while different slots on one owner work side by side. Lists are the
 * exception: their first run is skipped, and their layout is put off while they are hidden.
 */
#include "controls/live.h"

#include "controls/accessible_name.h"

#include "l10n/texts/access_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace sorvane::live {

namespace {

enum class Trigger { language, scale, both };

// The hook lives as a child of its owner, so it ends with it; its name says
// which slot of the owner it fills, so that binding again replaces it.
void bind(QObject *owner, const UiEnvironment &env, Trigger trigger, const char *slot, std::function<void()> apply,
          bool runNow = true)
{
    const QString name = QLatin1StringView(slot);
    for (QObject *child : owner->children()) {
        // Both the name and the plain QObject type must match, so a child of a class with its own
        // meta-object, such as a widget, is not deleted for having the same name.
        if (child->objectName() == name && child->metaObject() == &QObject::staticMetaObject) {
            // Deleting the hook also ends its connections, so the old update no longer runs. The
            // loop must stop here, because the deletion changes the list being walked.
            delete child;
            break;
        }
    }
    auto *hook = new QObject(owner);
    hook->setObjectName(name);
    if (runNow)
        apply();
    // The hook is the context of the connection, so Qt drops the connection when the hook goes,
    // with its owner or by replacement. For Trigger::both this test and the next one pass, and
    // either signal runs the update.
    if (trigger != Trigger::scale)
        QObject::connect(&env.locale(), &LocaleService::changed, hook, [apply] { apply(); });
    if (trigger != Trigger::language)
        QObject::connect(&env.textScale(), &TextScaleService::changed, hook, [apply] { apply(); });
}

// Lays a view out again when it is next shown, once.
class RelayoutWhenShown : public QObject
{
public:
    explicit RelayoutWhenShown(QAbstractItemView *view)
        : QObject(view)
        , m_view(view)
    {
        setObjectName(QStringLiteral("live:relayoutWhenShown"));
        view->installEventFilter(this);
    }

    // Several changes while the view is hidden only set the same flag, so they cost one layout
    // when it is shown.
    void arm() { m_armed = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::Show && m_armed) {
            m_armed = false;
            m_view->doItemsLayout();
        }
        // The event is only observed: the view must still receive its own Show event.
        return false;
    }

private:
    QAbstractItemView *m_view;
    bool m_armed = false;
};

Compose constant(const Text &text)
{
    return [text](Language language) { return text.in(language); };
}

} // namespace

void onLanguage(QObject *owner, const UiEnvironment &env, std::function<void()> apply)
{
    // Every call for one owner shares this slot, so a second onLanguage on the same owner replaces
    // the first. Two independent updates need two owners or one combined function.
    bind(owner, env, Trigger::language, "live:language", std::move(apply));
}

void onTextScale(QObject *owner, const UiEnvironment &env, std::function<void()> apply)
{
    bind(owner, env, Trigger::scale, "live:scale", std::move(apply));
}

void onLanguageOrScale(QObject *owner, const UiEnvironment &env, std::function<void()> apply)
{
    bind(owner, env, Trigger::both, "live:both", std::move(apply));
}

void setText(QLabel *label, const UiEnvironment &env, const Text &text)
{
    setText(label, env, constant(text));
}

void setText(QLabel *label, const UiEnvironment &env, Compose compose)
{
    // The update captures the service itself and not env, which is only a reference to the
    // caller's object and may be gone when the language changes.
    const LocaleService &locale = env.locale();
    bind(label, env, Trigger::language, "live:text",
         [label, &locale, compose = std::move(compose)] { label->setText(compose(locale.language())); });
}

void setText(QAbstractButton *button, const UiEnvironment &env, const Text &text)
{
    setText(button, env, constant(text));
}

void setText(QAbstractButton *button, const UiEnvironment &env, Compose compose)
{
    const LocaleService &locale = env.locale();
    bind(button, env, Trigger::language, "live:text",
         [button, &locale, compose = std::move(compose)] { button->setText(compose(locale.language())); });
}

void setPlaceholder(QLineEdit *field, const UiEnvironment &env, const Text &text)
{
    const LocaleService &locale = env.locale();
    bind(field, env, Trigger::language, "live:placeholder",
         [field, &locale, text] { field->setPlaceholderText(text.in(locale.language())); });
}

void setToolTip(QWidget *widget, const UiEnvironment &env, const Text &text)
{
    setToolTip(widget, env, constant(text));
}

void setToolTip(QWidget *widget, const UiEnvironment &env, Compose compose)
{
    const LocaleService &locale = env.locale();
    bind(widget, env, Trigger::language, "live:toolTip", [widget, &locale, compose = std::move(compose)] {
        const QString tip = compose(locale.language());
        widget->setToolTip(tip);
        // An icon-only button is named by its tooltip, so that a screen reader can say what it does.
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->text().isEmpty())
            button->setAccessibleName(tip);
    });
}

void nameClearButton(QLineEdit *field, const UiEnvironment &env)
{
    // Looks up the action by its object name. A field without it is left as it is.
    auto *clear = field->findChild<QAction *>(QLatin1StringView(clearActionName));
    if (!clear)
        return;
    // A QPointer becomes null if the button is deleted first, and the hook, which belongs to the
    // action, tests it before use.
    QPointer<QToolButton> button;
    for (QToolButton *candidate : field->findChildren<QToolButton *>()) {
        // The field may contain other tool buttons; the right one is the one whose default action
        // is the clear action.
        if (candidate->defaultAction() == clear)
            button = candidate;
    }
    const LocaleService &locale = env.locale();
    onLanguage(clear, env, [clear, button, &locale] {
        const QString tip = texts::access::clearSearchTooltip.in(locale.language());
        // On the action too: the button takes its tooltip from it again whenever the action changes.
        clear->setToolTip(tip);
        if (button) {
            button->setToolTip(tip);
            button->setAccessibleName(tip);
        }
    });
}

void setAccessibleName(QWidget *widget, const UiEnvironment &env, const Text &text)
{
    setAccessibleName(widget, env, constant(text));
}

void setAccessibleName(QWidget *widget, const UiEnvironment &env, Compose compose)
{
    const LocaleService &locale = env.locale();
    bind(widget, env, Trigger::language, "live:accessibleName",
         [widget, &locale, compose = std::move(compose)] { widget->setAccessibleName(compose(locale.language())); });
}

void TextSource::applyTo(QLabel *label, const UiEnvironment &env) const
{
    // Only a composed text needs a hook; a fixed one is the same in every language and is set
    // directly.
    if (m_compose)
        setText(label, env, m_compose);
    else
        label->setText(m_fixed);
}

void TextSource::applyTo(QAbstractButton *button, const UiEnvironment &env) const
{
    if (m_compose)
        setText(button, env, m_compose);
    else
        button->setText(m_fixed);
}

void setFont(QWidget *widget, const UiEnvironment &env, typography::Role role, std::optional<int> weight)
{
    widget->setProperty("role", QLatin1StringView(typography::style(role).name));
    const TextScaleService &scale = env.textScale();
    bind(widget, env, Trigger::scale, "live:font", [widget, &scale, role, weight] {
        QFont font = typography::font(role, scale.value());
        // The font is built anew from the role on each run, so a chosen weight has to be applied
        // again every time or it would be lost at the next change of scale.
        if (weight)
            font.setWeight(QFont::Weight(*weight));
        widget->setFont(font);
    });
}

void repaintOnTextScale(QWidget *widget, const UiEnvironment &env)
{
    bind(widget, env, Trigger::scale, "live:repaint", [widget] {
        // Repainting alone would keep the old size: this makes the parent layout ask for the size
        // hint again.
        widget->updateGeometry();
        widget->update();
    });
}

void relayoutOnChange(QAbstractItemView *view, const UiEnvironment &env, std::function<void()> forget)
{
    auto *deferred = new RelayoutWhenShown(view);
    const auto relayout = [view, deferred, forget = std::move(forget)] {
        // Must come before either branch, so that remembered row heights are gone when the layout
        // is done, now or later.
        forget();
        // isVisible() is also false when a parent is hidden, as on a page out of sight. The view
        // gets a Show event when that page appears, and the armed filter then lays it out.
        if (view->isVisible())
            view->doItemsLayout();
        else
            deferred->arm();
    };
    // The last argument skips the first run: until something changes there is nothing outdated to
    // forget.
    bind(view, env, Trigger::both, "live:relayout", relayout, false);
}

} // namespace sorvane::live
