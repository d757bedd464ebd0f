# The printed pedigree: the page composition (paper, paging, real text in the
# PDF) and the tree page's print and save-as-PDF actions.
add_executable(sorvane_print_tests
  print/tree_print_actions_test.cpp
  print/tree_print_document_test.cpp
)
target_link_libraries(sorvane_print_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_print_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
