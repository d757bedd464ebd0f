#pragma once

#include "controls/live.h"

namespace sorvane::live {

// The name a screen reader gives a widget that shows no text of its own (a
// painted card, a switch), following the language. (A tooltip set with
// live::setToolTip on a button without text names it too.)
void setAccessibleName(QWidget *widget, const UiEnvironment &env, const Text &text);
void setAccessibleName(QWidget *widget, const UiEnvironment &env, Compose compose);

// The clear button a text field shows while it holds text: its tooltip and name.
void nameClearButton(QLineEdit *field, const UiEnvironment &env);

// The object name Qt gives a text field's clear action (how the button is told from the field's decorations).
inline constexpr char clearActionName[] = "_q_qlineeditclearaction";

} // namespace sorvane::live
