# The genetic structure plot: painting, hit test, name placement, wheel and
# drag frames and the export picture, on 10 000 points and on the demo cohort.
add_executable(sorvane_structure_bench structure_bench.cpp)
target_link_libraries(sorvane_structure_bench PRIVATE sorvane_widget_bench_main sorvane_ui sorvane_build_key benchmark::benchmark)
add_dependencies(sorvane_structure_bench sorvane)
