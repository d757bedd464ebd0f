# Start-up of the real program in fresh processes, on the demo flavour and on
# the large set (build sorvane_bench_data_large first).
add_executable(sorvane_startup_bench startup_bench.cpp)
target_link_libraries(sorvane_startup_bench PRIVATE sorvane_bench_data benchmark::benchmark)
target_compile_definitions(sorvane_startup_bench PRIVATE SORVANE_PROGRAM="$<TARGET_FILE:sorvane>")
add_dependencies(sorvane_startup_bench sorvane)
