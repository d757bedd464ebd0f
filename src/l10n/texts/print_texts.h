#pragma once

// The texts of the printed pedigree: the tree page's two actions and the
// page's own furniture (continuation heading, footer).

#include "l10n/text.h"

namespace sorvane::texts::print {

// The tree page's actions.
inline constexpr Text printAction{u"Imprimir…", u"Print…"};
inline constexpr Text printTip{u"Imprimir este pedigrí con el diálogo de impresión del sistema",
                               u"Print this pedigree through the system's print dialog"};
inline constexpr Text savePdfAction{u"Guardar como PDF", u"Save as PDF"};
inline constexpr Text savePdfTip{u"Guardar este pedigrí como archivo PDF", u"Save this pedigree as a PDF file"};
inline constexpr Text pdfFailed{u"No se pudo generar el PDF.", u"Could not make the PDF."};
inline constexpr Text printFailed{u"No se pudo imprimir en la impresora elegida.",
                                  u"Could not print on the chosen printer."};

// The page. %1 the heading of the crosses list.
inline constexpr Text continued{u"%1 (continuación)", u"%1 (continued)"};
inline constexpr Text programName = Text::same(u"Sorvane");
// %1 the date the page was made, as 2026-03-14.
inline constexpr Text printedOn{u"Impreso el %1", u"Printed on %1"};
// %1 this page's number, %2 the number of pages.
inline constexpr Text pageOf{u"Página %1 de %2", u"Page %1 of %2"};

} // namespace sorvane::texts::print
