# The rankings screen: its classifier, label table, tiles (data, layout,
# painting, taps) and the screen with its controls, on the offscreen platform.
add_executable(sorvane_rankings_tests
  rankings/rank_tile_test.cpp
  rankings/ranking_scale_test.cpp
  rankings/ranking_screen_test.cpp
  rankings/ranking_search_test.cpp
)
target_link_libraries(sorvane_rankings_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_rankings_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
