# Widget tests: the real widgets on the offscreen platform.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)

add_library(sorvane_ui_test_support STATIC support/ui_fixture.cpp support/ui_test_main.cpp)
target_link_libraries(sorvane_ui_test_support PUBLIC sorvane_test_support sorvane_ui Qt6::Test GTest::gtest)

add_executable(sorvane_ui_tests
  ui/controls_test.cpp
  ui/genotyping_priority_screen_test.cpp
  ui/glossary_screen_test.cpp
  ui/herd_display_test.cpp
  ui/herd_screens_test.cpp
  ui/keyboard_test.cpp
  ui/services_test.cpp
  ui/shell_test.cpp
  ui/window_sizes_test.cpp
)
target_link_libraries(sorvane_ui_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_ui_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
