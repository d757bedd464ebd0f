# Everything visual: theme, services, shared controls, screens and the
# application root. The executable is a thin entry over it.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Widgets)

add_library(sorvane_ui STATIC
  app/demo_badge.cpp
  app/error_page.cpp
  app/keyboard_navigation.cpp
  app/main_window.cpp
  app/page_stack.cpp
  app/sorvane_app.cpp
  app/startup.cpp
  app/startup_probe.cpp
  app/window_geometry.cpp
  controls/animal_picker_field.cpp
  controls/animal_search_page.cpp
  controls/analysis_cart_button.cpp
  controls/analysis_cart_sheet.cpp
  controls/asset_image.cpp
  controls/badges.cpp
  controls/bottom_sheet.cpp
  controls/chip_painter.cpp
  controls/chips.cpp
  controls/close_relative.cpp
  controls/drop_down.cpp
  controls/export_delivery.cpp
  controls/flow_layout.cpp
  controls/f_scale_tooltip.cpp
  controls/inbreeding_bar.cpp
  controls/info_buttons.cpp
  controls/info_sheet.cpp
  controls/language_toggle.cpp
  controls/live.cpp
  controls/navigation_bar.cpp
  controls/scroll_column.cpp
  controls/search_field_keys.cpp
  controls/selectors.cpp
  controls/sibling_stats_card.cpp
  controls/sort_button.cpp
  controls/text_scale_toggle.cpp
  controls/title_bar.cpp
  controls/transient_message.cpp
  controls/ui_helpers.cpp
  screens/animal_profile_screen.cpp
  screens/animal_profile/genomic_rows.cpp
  screens/animals_screen.cpp
  screens/animal_profile/profile_parts.cpp
  screens/animals/breed_horse_card_data.cpp
  screens/animals/breed_horse_card_delegate.cpp
  screens/animals/breed_horse_card_layout.cpp
  screens/animals/breed_horse_list_model.cpp
  screens/genotyping_priority_screen.cpp
  screens/priority/priority_list_model.cpp
  screens/priority/priority_row_data.cpp
  screens/priority/priority_row_delegate.cpp
  screens/priority/priority_row_layout.cpp
  screens/glossary_screen.cpp
  screens/glossary_sections.cpp
  screens/glossary_tile.cpp
  screens/main_shell.cpp
  screens/splash_screen.cpp
  screens/profile/career_section.cpp
  controls/elided_label.cpp
  controls/tap_area.cpp
  screens/profile/progeny_section.cpp
  screens/profile/relative_chip.cpp
  screens/profile/siblings_section.cpp
  screens/profile/stat_figure.cpp
  services/analysis_cart_service.cpp
  services/locale_service.cpp
  services/text_scale_service.cpp
  services/toolkit_translation.cpp
  theme/colors.cpp
  theme/icons.cpp
  theme/painted_icon.cpp
  theme/style_sheet.cpp
  theme/typography.cpp
)
target_include_directories(sorvane_ui PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(sorvane_ui PUBLIC sorvane_data sorvane_l10n Qt6::Widgets)

sorvane_strict_strings(sorvane_ui)

add_executable(sorvane app/main.cpp)
target_link_libraries(sorvane PRIVATE sorvane_ui sorvane_build_key)
sorvane_strict_strings(sorvane)

# The Inter typeface is compiled into the program as a resource (":/fonts/…"),
# so every build draws with the same letters whatever the machine has installed.
set(SORVANE_FONT_SOURCE "/usr/share/fonts/opentype/inter" CACHE PATH "Folder holding the Inter OpenType files")
set(_sorvane_fonts Inter-Regular.otf Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf Inter-ExtraBold.otf)
set(_sorvane_font_files "")
foreach(_font IN LISTS _sorvane_fonts)
  if(NOT EXISTS "${SORVANE_FONT_SOURCE}/${_font}")
    message(FATAL_ERROR "The Inter typeface is missing: ${SORVANE_FONT_SOURCE}/${_font}. Install it "
                        "(Debian: apt-get install fonts-inter) or set SORVANE_FONT_SOURCE to a folder with its OpenType files.")
  endif()
  list(APPEND _sorvane_font_files "${SORVANE_FONT_SOURCE}/${_font}")
endforeach()
qt_add_resources(sorvane_ui "sorvane_fonts" PREFIX "/fonts" BASE "${SORVANE_FONT_SOURCE}" FILES ${_sorvane_font_files})

# The Windows program: a GUI program with its own entry, the native pieces of
# src/windows, and its icon, version block and manifest.
if(WIN32)
  enable_language(RC)
  add_subdirectory(windows)
  include("${PROJECT_SOURCE_DIR}/cmake/windows_resources.cmake")
  target_sources(sorvane PRIVATE windows/host/native_window_host.cpp)
  target_link_libraries(sorvane PRIVATE sorvane_windows)
  # WinMain is the program's own, so Qt's entry-point library stays out.
  set_target_properties(sorvane PROPERTIES WIN32_EXECUTABLE ON qt_no_entrypoint ON QT_NO_ENTRYPOINT ON)
  sorvane_add_windows_resources(sorvane sorvane-icon-gen)
endif()
include(sorvane_ui_structure.cmake)
include(sorvane_ui_rankings.cmake)
include(sorvane_ui_cross_cards.cmake)
include(sorvane_ui_pedigree.cmake)
include(sorvane_ui_crosses.cmake)
include(sorvane_ui_print.cmake)
include(sorvane_ui_a11y.cmake)
include(sorvane_ui_herd_plan.cmake)
