# The pedigree screens: the shell with its three pages, the tree pages with
# their chart, and the pedigree pair page.
target_sources(sorvane_ui PRIVATE
  screens/pedigree/computed_f_note.cpp
  screens/pedigree/crosses_card.cpp
  screens/pedigree/local_kinship.cpp
  screens/pedigree/marker.cpp
  screens/pedigree/pedigree_chart_painter.cpp
  screens/pedigree/pedigree_cross_screen.cpp
  screens/pedigree/pedigree_shell_screen.cpp
  screens/pedigree/pedigree_tree.cpp
  screens/pedigree/pedigree_tree_layout.cpp
  screens/pedigree/pedigree_tree_screen.cpp
  screens/pedigree/pedigree_tree_view.cpp
  screens/pedigree/result_card.cpp
  screens/pedigree/tree_header_card.cpp
)
