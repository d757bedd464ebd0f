# Texts of both languages: glossary tables.
add_executable(sorvane_l10n_tests
  l10n/glossary_test.cpp
)
target_include_directories(sorvane_l10n_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(sorvane_l10n_tests PRIVATE sorvane_l10n GTest::gtest_main)
gtest_discover_tests(sorvane_l10n_tests DISCOVERY_TIMEOUT 60)
