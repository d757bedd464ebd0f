# Start-up of the real program in fresh processes, on the demo flavour and on
# the large set (build sorvane_bench_data_large first), each run beside the
# floor program in the same run.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(sorvane_startup_floor startup_floor.cpp)
target_link_libraries(sorvane_startup_floor PRIVATE sorvane_data sorvane_build_key simdjson::simdjson Qt6::Widgets)

add_executable(sorvane_startup_bench startup_bench.cpp)
target_link_libraries(sorvane_startup_bench PRIVATE sorvane_bench_data benchmark::benchmark)
target_compile_definitions(sorvane_startup_bench PRIVATE
  SORVANE_PROGRAM="$<TARGET_FILE:sorvane>"
  SORVANE_STARTUP_FLOOR="$<TARGET_FILE:sorvane_startup_floor>")
add_dependencies(sorvane_startup_bench sorvane sorvane_startup_floor)
