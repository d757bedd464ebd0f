# The pedigree tree pages: tree model, chart painting and roster filtering.
add_executable(sorvane_pedigree_bench pedigree_bench.cpp)
target_link_libraries(sorvane_pedigree_bench PRIVATE sorvane_widget_bench_main sorvane_bench_data sorvane_ui benchmark::benchmark)
