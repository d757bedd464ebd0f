# Benchmarks of the foundation: decoding and reading the five start-up files, lookups, mate ranking.
# The data come from the demo generator, made in the process at the demo scale.
add_executable(sorvane_foundation_bench foundation_bench.cpp probability_map_bench.cpp)
target_link_libraries(sorvane_foundation_bench PRIVATE sorvane_data sorvane_demo_gen_core benchmark::benchmark)
