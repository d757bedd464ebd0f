#pragma once

// The texts of the application shell: navigation, loading screen, title bar.

#include "l10n/text.h"

namespace sorvane::texts::shell {

// Main destinations, upper case as the navigation shows them (Spanish without accents).
inline constexpr Text ownBreeding{u"CRIA PROPIA", u"OWN BREEDING"};
inline constexpr Text genomicCrosses{u"CRUZAS GENOMICAS", u"GENOMIC CROSSES"};
inline constexpr Text pedigreeCrosses{u"CRUZAS PEDIGRI", u"PEDIGREE CROSSES"};
inline constexpr Text rankings = Text::same(u"RANKINGS");
inline constexpr Text geneticStructure{u"ESTRUCTURA GENETICA", u"GENETIC STRUCTURE"};
inline constexpr Text glossary{u"GLOSARIO", u"GLOSSARY"};

inline constexpr Text searchByName{u"Buscar por nombre…", u"Search by name…"};
inline constexpr Text sortTooltip{u"Ordenar", u"Sort"};
inline constexpr Text glossaryTooltip{u"Glosario", u"Glossary"};

// Loading screen.
inline constexpr Text geneticDecisionSupport{u"Sistema de Apoyo Genético", u"Genetic Decision Support"};
inline constexpr Text poweredBy{u"desarrollado por sorvane", u"powered by sorvane"};
inline constexpr Text productWord = Text::same(u"sorvane");
inline constexpr Text version = Text::same(u"v1.4.0+4");

// The application's title: the organisation's short name first.
inline constexpr Text applicationTitle = Text::same(u"%1 · Sorvane");
inline constexpr Text startFailed = Text::same(u"Sorvane could not start / Sorvane no pudo iniciar");
// An optional data file that is in the build but damaged: %1 the file, %2 the reason.
inline constexpr Text optionalFileUnreadable{u"No se pudo leer %1 (%2). Las pantallas que lo usan no se muestran.",
                                             u"%1 could not be read (%2). The screens that use it are left out."};
inline constexpr Text demoBadge = Text::same(u"DEMO - DATOS SIMULADOS");

} // namespace sorvane::texts::shell
