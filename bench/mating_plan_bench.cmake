# Kinship from the recorded pedigree on the large graph, and the herd mating
# plan solver at the size of a large herd's season.
add_executable(sorvane_mating_plan_bench
  data_layer_bench_main.cpp
  kinship_bench.cpp
  mating_plan_bench.cpp
)
target_link_libraries(sorvane_mating_plan_bench PRIVATE sorvane_bench_data benchmark::benchmark)
