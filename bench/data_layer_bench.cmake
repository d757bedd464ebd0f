# Benchmarks of the pedigree graph, pedigree crosses, rankings and full preload.
# They run on the demo generator's "large" data set, which the target
# sorvane_bench_data_large writes into bench-data/large (again only when the
# generator or the key changes; it is not part of the default build, so that
# building and testing stay quick), or on the bundle folder named by
# SORVANE_BENCH_DATA.
set(SORVANE_BENCH_DATA_LARGE "${CMAKE_BINARY_DIR}/bench-data/large")
sorvane_generate_data_set(large "${SORVANE_BENCH_DATA_LARGE}"
  "Generating the large benchmark data set into ${SORVANE_BENCH_DATA_LARGE}" _bench_data_outputs)
add_custom_target(sorvane_bench_data_large DEPENDS ${_bench_data_outputs})

add_library(sorvane_bench_data STATIC support/bench_data.cpp)
target_include_directories(sorvane_bench_data PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(sorvane_bench_data PUBLIC sorvane_data sorvane_build_key)
target_compile_definitions(sorvane_bench_data PRIVATE SORVANE_BENCH_DATA_LARGE="${SORVANE_BENCH_DATA_LARGE}")

add_executable(sorvane_data_layer_bench
  data_layer_bench_main.cpp
  data_layer_pedigree_bench.cpp
  data_layer_preload_bench.cpp
  data_layer_ranking_bench.cpp
)
target_link_libraries(sorvane_data_layer_bench PRIVATE
  sorvane_bench_data sorvane_demo_gen_core benchmark::benchmark simdjson::simdjson)

# Resident and peak memory of preload, measured in a fresh process.
add_executable(sorvane_data_layer_memory data_layer_memory.cpp)
target_link_libraries(sorvane_data_layer_memory PRIVATE sorvane_bench_data)
