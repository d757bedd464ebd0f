#pragma once

// Tooltips and screen-reader names of buttons that show only an icon, and the
// keyboard's menu items, shared by several screens.

#include "l10n/text.h"

namespace sorvane::texts::access {

inline constexpr Text backTooltip{u"Volver", u"Back"};
inline constexpr Text clearSearchTooltip{u"Borrar la búsqueda", u"Clear the search"};
// %1 the glossary entry the button opens.
inline constexpr Text moreInformationTooltip{u"Más información: %1", u"More information: %1"};
// The analysis cart's own texts are Spanish in both languages; these two go with them.
inline constexpr Text removeFromCartTooltip = Text::same(u"Quitar de la lista");
// A menu item that adds an animal to the cart. %1 the animal.
inline constexpr Text addForAnalysisMenu = Text::same(u"Agregar %1 para analizar");

} // namespace sorvane::texts::access
