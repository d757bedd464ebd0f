# Demo flavour generator tests (kinship, Mendelian inheritance, generated data set).
add_executable(sorvane_generator_tests
  generator/cross_builder_test.cpp
  generator/generated_flavour_test.cpp
  generator/kinship_test.cpp
  generator/punnett_test.cpp
)
target_link_libraries(sorvane_generator_tests PRIVATE sorvane_demo_gen_core sorvane_test_support GTest::gtest_main)
target_compile_definitions(sorvane_generator_tests PRIVATE
  SORVANE_DEMO_GEN="$<TARGET_FILE:sorvane-demo-gen>"
  SORVANE_DATA_TOOL="$<TARGET_FILE:sorvane-data>")
add_dependencies(sorvane_generator_tests sorvane-demo-gen sorvane-data)
gtest_discover_tests(sorvane_generator_tests DISCOVERY_TIMEOUT 60)

# The bundled demo flavour, as the default build generated it, passes the data check.
if(SORVANE_IS_DEMO_FLAVOUR)
  add_test(NAME DemoFlavour.PassesTheDataCheck
    COMMAND sorvane-data check "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data/Sorvane/assets"
            --key-file "${SORVANE_FLAVOUR_SETTINGS}")
  set_tests_properties(DemoFlavour.PassesTheDataCheck PROPERTIES PASS_REGULAR_EXPRESSION "start-up would succeed")
endif()
