# The animal profile's sections and the sibling statistics card, with the
# sibling and pair-offspring lookups behind them.
add_executable(sorvane_profile_tests
  profile/career_section_test.cpp
  profile/progeny_section_test.cpp
  profile/sibling_finder_test.cpp
  profile/sibling_stats_card_test.cpp
  profile/siblings_section_test.cpp
)
target_link_libraries(sorvane_profile_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_profile_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
