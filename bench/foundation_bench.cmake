# Benchmarks of the foundation: decoding and reading the five start-up files, lookups, mating rank.
add_library(sorvane_bench_support STATIC support/synthetic_herd.cpp)
target_include_directories(sorvane_bench_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(sorvane_bench_support PUBLIC sorvane_options Qt6::Core)

add_executable(sorvane_foundation_bench foundation_bench.cpp)
target_link_libraries(sorvane_foundation_bench PRIVATE sorvane_data sorvane_bench_support benchmark::benchmark)
