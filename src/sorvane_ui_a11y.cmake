# Keyboard, pointer and screen-reader support shared by every screen.
target_sources(sorvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/controls/item_activation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls/spatial_navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/rank_tile_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme/focus_ring.cpp
)
