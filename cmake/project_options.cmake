# One interface target carries the language standard, warnings and Qt
# definitions to every target of the project.
add_library(sorvane_options INTERFACE)
target_compile_features(sorvane_options INTERFACE cxx_std_20)
set_target_properties(sorvane_options PROPERTIES INTERFACE_CXX_EXTENSIONS OFF)
target_compile_options(sorvane_options INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor>
  # The sources are UTF-8 (accented texts); MSVC would read them in the ANSI code page.
  $<$<CXX_COMPILER_ID:MSVC>:/utf-8>)
target_compile_definitions(sorvane_options INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH)
