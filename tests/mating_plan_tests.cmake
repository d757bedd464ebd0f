# Kinship from the recorded pedigree and the herd mating plan: their pure
# computations on small fixtures, and the kinship against the values the
# bundled demo flavour's pipeline delivered, and a plan of its season.
add_executable(sorvane_mating_plan_tests
  data/herd_mating_plan_test.cpp
  models/kinship_test.cpp
  models/mating_plan_test.cpp
)
target_link_libraries(sorvane_mating_plan_tests PRIVATE sorvane_test_support GTest::gtest_main)
gtest_discover_tests(sorvane_mating_plan_tests DISCOVERY_TIMEOUT 60)

if(SORVANE_IS_DEMO_FLAVOUR)
  add_executable(sorvane_demo_data_tests
    data/demo_herd_plan_test.cpp
    models/kinship_pipeline_test.cpp
  )
  target_link_libraries(sorvane_demo_data_tests PRIVATE sorvane_test_support sorvane_build_key GTest::gtest_main)
  target_compile_definitions(sorvane_demo_data_tests PRIVATE
    SORVANE_DEMO_BUNDLE="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  add_dependencies(sorvane_demo_data_tests sorvane_flavour_assets)
  gtest_discover_tests(sorvane_demo_data_tests DISCOVERY_TIMEOUT 60)
endif()
