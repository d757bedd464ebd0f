# The season's herd mating plan page: its entry in the mating advisor, the
# plan it shows for the inputs, the table's layout, export and language.
add_executable(sorvane_herd_plan_tests
  herd_plan/herd_plan_row_layout_test.cpp
  herd_plan/herd_plan_screen_test.cpp
)
target_link_libraries(sorvane_herd_plan_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_herd_plan_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
