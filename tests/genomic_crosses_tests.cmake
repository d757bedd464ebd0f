# The genomic crosses destination: cross simulator, mating advisor, the
# selector between them, and the alerts, analysis lines and limits behind them.
add_executable(sorvane_genomic_crosses_tests
  genomic_crosses/cross_alerts_test.cpp
  genomic_crosses/cross_simulator_test.cpp
  genomic_crosses/crosses_fixture.cpp
  genomic_crosses/genomic_crosses_screen_test.cpp
  genomic_crosses/mating_advisor_test.cpp
  genomic_crosses/mating_scale_test.cpp
  genomic_crosses/mating_tile_layout_test.cpp
)
target_link_libraries(sorvane_genomic_crosses_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_genomic_crosses_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
