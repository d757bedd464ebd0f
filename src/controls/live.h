#pragma once

#include "services/ui_environment.h"
#include "theme/typography.h"

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

class QAbstractButton;
class QAbstractItemView;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace sorvane::live {

// Builds a text for a language, typically from a text table entry and values.
using Compose = std::function<QString(Language)>;

// What a widget shows as its text: a fixed text (a name, a number), a table
// entry, or a text composed for the language. The last two follow the language.
class TextSource
{
public:
    TextSource() = default;
    TextSource(const QString &fixed)
        : m_fixed(fixed)
    {
    }
    TextSource(const Text &text)
        : m_compose([text](Language language) { return text.in(language); })
    {
    }
    template<typename F>
    requires std::is_invocable_r_v<QString, F, Language> TextSource(F compose)
        : m_compose(std::move(compose))
    {
    }

    QString in(Language language) const { return m_compose ? m_compose(language) : m_fixed; }
    bool followsLanguage() const { return bool(m_compose); }
    // Shows the text on the widget, now and after every change of language.
    void applyTo(QLabel *label, const UiEnvironment &env) const;
    void applyTo(QAbstractButton *button, const UiEnvironment &env) const;

private:
    QString m_fixed;
    Compose m_compose; // empty for a fixed text
};

// Keeps what a widget shows in step with the interface language and the text
// scale, in place: nothing is rebuilt. Each hook runs once at once and again
// after every change, for as long as its owner lives; binding the same kind of
// hook to the same owner again replaces the earlier one.

// Runs apply now and after every change of language.
void onLanguage(QObject *owner, const UiEnvironment &env, std::function<void()> apply);
// Runs apply now and after every change of text scale.
void onTextScale(QObject *owner, const UiEnvironment &env, std::function<void()> apply);
// Runs apply now and after every change of either.
void onLanguageOrScale(QObject *owner, const UiEnvironment &env, std::function<void()> apply);

// Texts that follow the language.
void setText(QLabel *label, const UiEnvironment &env, const Text &text);
void setText(QLabel *label, const UiEnvironment &env, Compose compose);
void setText(QAbstractButton *button, const UiEnvironment &env, const Text &text);
void setText(QAbstractButton *button, const UiEnvironment &env, Compose compose);
void setPlaceholder(QLineEdit *field, const UiEnvironment &env, const Text &text);
void setToolTip(QWidget *widget, const UiEnvironment &env, const Text &text);
void setToolTip(QWidget *widget, const UiEnvironment &env, Compose compose);

// The font of a typographic role (optionally at another weight) that follows the text scale.
void setFont(QWidget *widget, const UiEnvironment &env, typography::Role role, std::optional<int> weight = {});
// A painted widget that lays itself out from the text scale: its geometry and
// picture are renewed after every change of scale.
void repaintOnTextScale(QWidget *widget, const UiEnvironment &env);

// A list whose row heights depend on the language and the text scale: after a
// change, forget() drops what the view's delegate remembered and the rows are
// laid out again — at once while the view is shown, else when it is next shown,
// so that lists on screens out of sight cost nothing.
void relayoutOnChange(QAbstractItemView *view, const UiEnvironment &env, std::function<void()> forget);

} // namespace sorvane::live
