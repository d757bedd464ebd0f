#pragma once

#include <QRectF>

class QPainter;
class QStyleOptionViewItem;
class QWidget;

namespace sorvane::focusRing {

// The keyboard focus mark: a ring in the theme's primary colour around the
// focused control. It shows only while the user works with the keyboard (focus
// moved by Tab, a shortcut or keys); a click hides it, as desktop programs do.

// Starts following the focus across the application (once; later calls do nothing).
// Besides the ring, Enter and Return press the focused button, as Space does.
void install();

// Whether the keyboard currently moves the focus (the ring is shown).
bool keyboardActive();

// Paints the ring just inside the given rectangle (painter coordinates).
void paint(QPainter &painter, const QRectF &rect, double radius);

// For painted list rows and tiles: whether the item of this option is the list's
// current item and the list has the keyboard focus, so its delegate marks it.
bool marksItem(const QStyleOptionViewItem &option);

// Widgets that mark their own focused part (a segment, a tile) set this property
// to true; the ring around the whole widget is then left out.
inline constexpr char paintsOwnFocusProperty[] = "paintsOwnFocus";

} // namespace sorvane::focusRing
