# Everything visual: theme, services, shared controls, screens and the
# application root. The executable is a thin entry over it.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Widgets)

add_library(sorvane_ui STATIC
  app/demo_badge.cpp
  app/error_page.cpp
  app/main_window.cpp
  app/page_stack.cpp
  app/sorvane_app.cpp
  app/startup.cpp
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
  controls/flow_layout.cpp
  controls/inbreeding_bar.cpp
  controls/info_buttons.cpp
  controls/info_sheet.cpp
  controls/language_toggle.cpp
  controls/live.cpp
  controls/navigation_bar.cpp
  controls/scroll_column.cpp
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
  theme/style_sheet.cpp
  theme/typography.cpp
)
target_include_directories(sorvane_ui PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(sorvane_ui PUBLIC sorvane_data sorvane_l10n Qt6::Widgets)

sorvane_strict_strings(sorvane_ui)

add_executable(sorvane app/main.cpp)
target_link_libraries(sorvane PRIVATE sorvane_ui)
sorvane_strict_strings(sorvane)

# The Inter typeface goes into the bundle; without it the default typeface is used.
set(SORVANE_FONT_SOURCE "/usr/share/fonts/opentype/inter" CACHE PATH "Folder holding the Inter OpenType files")
set(_sorvane_fonts Inter-Regular.otf Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf Inter-ExtraBold.otf)
set(_sorvane_font_outputs "")
foreach(_font IN LISTS _sorvane_fonts)
  if(EXISTS "${SORVANE_FONT_SOURCE}/${_font}")
    set(_out "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data/fonts/${_font}")
    add_custom_command(OUTPUT "${_out}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${SORVANE_FONT_SOURCE}/${_font}" "${_out}"
      DEPENDS "${SORVANE_FONT_SOURCE}/${_font}" VERBATIM)
    list(APPEND _sorvane_font_outputs "${_out}")
  endif()
endforeach()
add_custom_target(sorvane_fonts ALL DEPENDS ${_sorvane_font_outputs})
add_dependencies(sorvane sorvane_fonts)
include(sorvane_ui_cross_cards.cmake)
include(sorvane_ui_crosses.cmake)
