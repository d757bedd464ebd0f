# Benchmarks of the pedigree graph, pedigree crosses, rankings and full preload.
# They run on a synthetic set of the demo generator's "large" size, or on the
# bundle folder named by SORVANE_BENCH_DATA.
add_library(sorvane_bench_data STATIC
  support/synthetic_data.cpp
  support/synthetic_large_herd.cpp
  support/synthetic_pedigree.cpp
)
target_include_directories(sorvane_bench_data PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(sorvane_bench_data PUBLIC sorvane_data)

add_executable(sorvane_data_layer_bench
  data_layer_bench_main.cpp
  data_layer_pedigree_bench.cpp
  data_layer_preload_bench.cpp
  data_layer_ranking_bench.cpp
)
target_link_libraries(sorvane_data_layer_bench PRIVATE sorvane_bench_data benchmark::benchmark simdjson::simdjson)

# Resident and peak memory of preload, measured in a fresh process.
add_executable(sorvane_data_layer_memory data_layer_memory.cpp)
target_link_libraries(sorvane_data_layer_memory PRIVATE sorvane_bench_data)
