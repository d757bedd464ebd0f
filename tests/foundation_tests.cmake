# Data layer foundation: assets, records, readers, repository, mating engine.
add_executable(sorvane_data_tests
  data/asset_cipher_test.cpp
  data/horse_repository_test.cpp
  data/mating_repository_test.cpp
  data/name_slug_test.cpp
  data/syntax_error_place_test.cpp
  models/app_config_test.cpp
  models/career_and_breed_test.cpp
  models/cross_result_test.cpp
  models/horse_test.cpp
  models/number_format_test.cpp
  models/text_limits_test.cpp
)
target_link_libraries(sorvane_data_tests PRIVATE sorvane_test_support GTest::gtest_main simdjson::simdjson)
gtest_discover_tests(sorvane_data_tests DISCOVERY_TIMEOUT 60)

# The sorvane-data tool, run as a separate process.
add_executable(sorvane_tools_tests tools/sorvane_data_tool_test.cpp)
target_link_libraries(sorvane_tools_tests PRIVATE sorvane_test_support GTest::gtest_main)
target_compile_definitions(sorvane_tools_tests PRIVATE
  SORVANE_DATA_TOOL="$<TARGET_FILE:sorvane-data>"
  SORVANE_DEMO_GENERATOR="$<TARGET_FILE:sorvane-demo-gen>"
  SORVANE_PROGRAM="$<TARGET_FILE:sorvane>"
  SORVANE_FLAVOUR_SETTINGS="${SORVANE_FLAVOUR_SETTINGS}")
add_dependencies(sorvane_tools_tests sorvane-data sorvane-demo-gen sorvane)
gtest_discover_tests(sorvane_tools_tests DISCOVERY_TIMEOUT 60)
