# The rankings screen on the large data set: a keystroke in the search, a change
# of measure, opening a tile and a change of language, each with the redraw.
add_executable(sorvane_rankings_bench rankings_bench.cpp)
target_link_libraries(sorvane_rankings_bench PRIVATE sorvane_widget_bench_main sorvane_bench_data sorvane_ui benchmark::benchmark)
