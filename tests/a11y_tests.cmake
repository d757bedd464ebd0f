# Keyboard, pointer and screen-reader support across the screens: the order of
# Tab, what Enter and Space do, and the names a screen reader reads.
add_executable(sorvane_a11y_tests
  a11y/accessible_names_test.cpp
  a11y/activation_test.cpp
  a11y/focus_order_test.cpp
  a11y/focus_walk.cpp
  a11y/spatial_navigation_test.cpp
  genomic_crosses/crosses_fixture.cpp
)
target_link_libraries(sorvane_a11y_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_a11y_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
