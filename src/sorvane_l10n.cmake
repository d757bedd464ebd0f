# The texts of both languages: glossary entries and the language chooser.
# Qt Core only, like the data library, so that tests and tools can use it.
add_library(sorvane_l10n STATIC
  l10n/app_localizations.cpp
  l10n/glossary.cpp
  l10n/glossary/glossary_table.cpp
  l10n/search_text.cpp
)
target_include_directories(sorvane_l10n PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(sorvane_l10n PUBLIC sorvane_options Qt6::Core)
sorvane_strict_strings(sorvane_l10n)
