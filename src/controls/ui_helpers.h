#pragma once

#include "theme/typography.h"

#include <QString>

class QFrame;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

namespace sorvane::ui {

// Small factories and setters shared by every screen, so that text roles,
// colours and card looks come from the style sheet in one way.
void setRole(QWidget *widget, typography::Role role);
void setMuted(QWidget *widget, bool muted = true);
// A fixed text colour (0xAARRGGBB) on top of the role's size and weight.
void setTextColor(QWidget *widget, quint32 argb);
void repolish(QWidget *widget);

QLabel *label(const QString &text, typography::Role role = typography::Role::body, QWidget *parent = nullptr);
QLabel *mutedLabel(const QString &text, typography::Role role = typography::Role::bodySmall, QWidget *parent = nullptr);
// A label that wraps its text over several lines.
QLabel *paragraph(const QString &text, typography::Role role = typography::Role::body, QWidget *parent = nullptr);
QFrame *card(QWidget *parent = nullptr);
QFrame *divider(QWidget *parent = nullptr);
// variant: "filled", "text", "outlined" (the default look) or "toggle".
QPushButton *button(const QString &text, const char *variant = "outlined", QWidget *parent = nullptr);
// Removes every item of a layout; its widgets are hidden and deleted once control returns to the event loop.
void clearLayout(QLayout *layout);

} // namespace sorvane::ui
