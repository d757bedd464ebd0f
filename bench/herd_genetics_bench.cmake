# The herd's genetic figures on the large graph.
add_executable(sorvane_herd_genetics_bench
  data_layer_bench_main.cpp
  herd_genetics_bench.cpp
)
target_link_libraries(sorvane_herd_genetics_bench PRIVATE sorvane_bench_data benchmark::benchmark)
