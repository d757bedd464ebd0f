# The genetic structure screen: the plot's geometry, view rules, hit test and
# label placement, the facet colours, the export picture and its file name,
# and the screen with its sheets.
add_executable(sorvane_structure_tests
  structure/facet_colors_test.cpp
  structure/label_placer_test.cpp
  structure/plot_geometry_test.cpp
  structure/plot_step_test.cpp
  structure/structure_export_test.cpp
  structure/structure_filter_test.cpp
  structure/structure_screen_test.cpp
  structure/structure_sheets_test.cpp
)
target_link_libraries(sorvane_structure_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_structure_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
