# The rankings screen and its rank tiles.
target_sources(sorvane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/rank_tile_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/rank_tile_delegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/rank_tile_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/rank_tile_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/ranking_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/ranking_info_sheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/ranking_labels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/ranking_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/ranking_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/ranking_search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/ranking_tile_actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/rankings/sex_selector.cpp
)
