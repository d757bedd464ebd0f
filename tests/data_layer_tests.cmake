# Pedigree graph, pedigree crosses, structure, rankings, classifiers, exports.
add_executable(sorvane_data_layer_tests
  data/data_check_optional_files_test.cpp
  data/optional_data_loading_test.cpp
  data/ranking_repository_test.cpp
  data/structure_export_test.cpp
  models/classifiers_test.cpp
  models/csv_text_test.cpp
  models/genotyping_priority_test.cpp
  models/pedigree_cross_table_test.cpp
  models/pedigree_graph_test.cpp
  models/structure_test.cpp
)
target_link_libraries(sorvane_data_layer_tests PRIVATE sorvane_test_support GTest::gtest_main simdjson::simdjson)
target_compile_definitions(sorvane_data_layer_tests PRIVATE SORVANE_DATA_TOOL="$<TARGET_FILE:sorvane-data>")
add_dependencies(sorvane_data_layer_tests sorvane-data)
gtest_discover_tests(sorvane_data_layer_tests DISCOVERY_TIMEOUT 60)
