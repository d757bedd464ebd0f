# The fuzzing corpus and kept crash cases, replayed with the ordinary compiler.
add_executable(sorvane_fuzz_replay_tests fuzz/corpus_replay_test.cpp)
target_link_libraries(sorvane_fuzz_replay_tests PRIVATE sorvane_fuzz_entry GTest::gtest_main)
target_compile_definitions(sorvane_fuzz_replay_tests PRIVATE
  SORVANE_FUZZ_CORPUS="${SORVANE_FUZZ_CORPUS}" SORVANE_FUZZ_CRASHES="${SORVANE_FUZZ_CRASHES}")
gtest_discover_tests(sorvane_fuzz_replay_tests DISCOVERY_TIMEOUT 60)
