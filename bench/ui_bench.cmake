# Opening the screens and switching language and text size, in the whole
# application on the bundled data set.
add_executable(sorvane_ui_bench ui_screens_bench.cpp)
target_link_libraries(sorvane_ui_bench PRIVATE sorvane_widget_bench_main sorvane_ui sorvane_build_key benchmark::benchmark)
add_dependencies(sorvane_ui_bench sorvane)
