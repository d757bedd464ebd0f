# The genomic crosses destination: the cross simulator, the mating advisor and
# the selector between them.
target_sources(sorvane_ui PRIVATE
  screens/crosses/advisor/candidate_index.cpp
  screens/crosses/advisor/limits_panel.cpp
  screens/crosses/advisor/mating_list_model.cpp
  screens/crosses/advisor/mating_tile_data.cpp
  screens/crosses/advisor/mating_tile_delegate.cpp
  screens/crosses/advisor/mating_tile_layout.cpp
  screens/crosses/alert_banners.cpp
  screens/crosses/bsi_chart.cpp
  screens/crosses/cross_icons.cpp
  screens/crosses/cross_simulator_screen.cpp
  screens/crosses/genomic_crosses_screen.cpp
  screens/crosses/genotyped_roster.cpp
  screens/crosses/inbreeding_card.cpp
  screens/crosses/mating_advisor_screen.cpp
  screens/crosses/parent_tile.cpp
  screens/crosses/probability_row.cpp
  screens/crosses/result_section.cpp
  screens/crosses/trait_section.cpp
  screens/crosses/view_selector.cpp
)
