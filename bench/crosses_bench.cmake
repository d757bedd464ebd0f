# The mating advisor's ranking on every keystroke, on the large data set.
add_executable(sorvane_crosses_bench crosses_bench.cpp)
target_link_libraries(sorvane_crosses_bench PRIVATE sorvane_widget_bench_main sorvane_ui sorvane_bench_data benchmark::benchmark)
