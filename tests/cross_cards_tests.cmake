# The score breakdown and the expected offspring card, with their classifiers
# and the parents' career lookup.
add_executable(sorvane_cross_cards_tests
  cross_cards/component_breakdown_test.cpp
  cross_cards/cross_scale_test.cpp
  cross_cards/expected_offspring_test.cpp
)
target_link_libraries(sorvane_cross_cards_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_cross_cards_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
