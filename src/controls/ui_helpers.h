#pragma once

#include "controls/live.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QString>

#include <optional>

class QFrame;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

namespace sorvane::ui {

// Small factories and setters shared by every screen, so that text roles,
// colours and card looks come from one place. Texts given as table entries or
// composed texts follow the language; every role font follows the text scale.
void setRole(QWidget *widget, const UiEnvironment &env, typography::Role role, std::optional<int> weight = {});
void setMuted(QWidget *widget, bool muted = true);
// A fixed text colour (0xAARRGGBB).
void setTextColor(QWidget *widget, quint32 argb);
void repolish(QWidget *widget);

QLabel *label(const UiEnvironment &env, const live::TextSource &text, typography::Role role = typography::Role::body,
              QWidget *parent = nullptr);
QLabel *mutedLabel(const UiEnvironment &env, const live::TextSource &text,
                   typography::Role role = typography::Role::bodySmall, QWidget *parent = nullptr);
// A label that wraps its text over several lines.
QLabel *wrappedLabel(const UiEnvironment &env, const live::TextSource &text,
                     typography::Role role = typography::Role::body, QWidget *parent = nullptr);
// A wrapped label whose text can be selected.
QLabel *paragraph(const UiEnvironment &env, const live::TextSource &text,
                  typography::Role role = typography::Role::body, QWidget *parent = nullptr);
// A label in a fixed colour.
QLabel *coloredLabel(const UiEnvironment &env, const live::TextSource &text, typography::Role role, quint32 argb,
                     QWidget *parent = nullptr);
QFrame *card(QWidget *parent = nullptr);
QFrame *divider(QWidget *parent = nullptr);
// variant: "filled", "text", "outlined" (the default look) or "toggle".
QPushButton *button(const UiEnvironment &env, const live::TextSource &text, const char *variant = "outlined",
                    QWidget *parent = nullptr);
// An icon drawn at a size that grows with the text scale.
QLabel *iconLabel(const UiEnvironment &env, Icon icon, quint32 argb, double size, QWidget *parent = nullptr);
// A row that holds a widget in the screen's content column (at most
// metrics::contentWidth wide, centred, with the page padding at the sides), for
// what sits above a scrolling list, such as a search field. The content is made
// with the row as its parent and then placed with placeInRow: under the
// application's style sheet, a widget moved to a new parent has every widget
// under it styled again, so content built elsewhere and moved in would be
// styled twice.
QWidget *contentRow(QWidget *parent, int top = 12, int bottom = 0);
// Lays the content (a child of the row) out in its row; returns the row.
QWidget *placeInRow(QWidget *row, QWidget *content);
// Disables a control while it works (an export) or enables it again. Disabling
// the focused control would send the focus on to the next one as if Tab had
// been pressed (and light the keyboard ring there); instead the focus rests
// until the control is enabled again, and then comes back to it.
void setEnabledKeepingFocus(QWidget *control, bool enabled);
// Removes every item of a layout; its widgets are hidden and deleted once control returns to the event loop.
void clearLayout(QLayout *layout);

} // namespace sorvane::ui
