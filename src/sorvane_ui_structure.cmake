# The genetic structure screen: the plot's geometry and painter, the export
# picture, the display and information sheets.
target_sources(sorvane_ui PRIVATE
  controls/toggle_switch.cpp
  screens/structure/busy_tool_button.cpp
  screens/structure/display_animal_delegate.cpp
  screens/structure/display_animal_model.cpp
  screens/structure/display_row_layout.cpp
  screens/structure/dot_sprites.cpp
  screens/structure/label_placer.cpp
  screens/structure/level_chip.cpp
  screens/structure/name_text_cache.cpp
  screens/structure/plot_geometry.cpp
  screens/structure/plot_hit_test.cpp
  screens/structure/plot_step.cpp
  screens/structure/plot_view.cpp
  screens/structure/selection_card.cpp
  screens/structure/structure_captions.cpp
  screens/structure/structure_display_sheet.cpp
  screens/structure/structure_export_job.cpp
  screens/structure/structure_filter.cpp
  screens/structure/structure_icons.cpp
  screens/structure/structure_image.cpp
  screens/structure/structure_info_sheet.cpp
  screens/structure/structure_painter.cpp
  screens/structure/structure_plot.cpp
  screens/structure/structure_state.cpp
  screens/structure_screen.cpp
)
