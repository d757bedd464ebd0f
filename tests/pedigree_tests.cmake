# The pedigree screens: the tree model and its classifiers, the chart's
# geometry, the tree pages, the pair page and the shell that holds them.
add_executable(sorvane_pedigree_tests
  pedigree/pedigree_cross_screen_test.cpp
  pedigree/pedigree_f_scale_test.cpp
  pedigree/pedigree_shell_test.cpp
  pedigree/pedigree_tree_layout_test.cpp
  pedigree/pedigree_tree_screen_test.cpp
  pedigree/tree_choices_test.cpp
  pedigree/tree_model_test.cpp
)
target_link_libraries(sorvane_pedigree_tests PRIVATE sorvane_ui_test_support)
gtest_discover_tests(sorvane_pedigree_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
