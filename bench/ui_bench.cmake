# Opening the screens and switching language and text size, in the whole
# application on the bundled data set.
add_executable(sorvane_ui_bench ui_screens_bench.cpp)
target_link_libraries(sorvane_ui_bench PRIVATE sorvane_widget_bench_main sorvane_ui sorvane_build_key benchmark::benchmark)
add_dependencies(sorvane_ui_bench sorvane)

# The interactions that must fit in a frame (search keystrokes, sort changes,
# a card to its profile, switching to the rankings, the priority list), in the
# whole application on the large data set.
add_executable(sorvane_interaction_bench interaction_bench.cpp)
target_link_libraries(sorvane_interaction_bench PRIVATE sorvane_widget_bench_main sorvane_bench_data sorvane_ui benchmark::benchmark)
