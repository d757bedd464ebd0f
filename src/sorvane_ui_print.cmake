# The printed pedigree: the page composition of a tree page, painted onto a
# printer through the platform's print dialog or onto a PDF.
find_package(Qt6 6.4 REQUIRED COMPONENTS PrintSupport)
target_sources(sorvane_ui PRIVATE
  screens/pedigree/tree_print_actions.cpp
  screens/pedigree/tree_print_document.cpp
)
target_link_libraries(sorvane_ui PUBLIC Qt6::PrintSupport)
