# The season's herd mating plan, opened from the mating advisor.
target_sources(sorvane_ui PRIVATE
  screens/crosses/herd_plan/herd_plan_list_model.cpp
  screens/crosses/herd_plan/herd_plan_row_data.cpp
  screens/crosses/herd_plan/herd_plan_row_delegate.cpp
  screens/crosses/herd_plan/herd_plan_row_layout.cpp
  screens/crosses/herd_plan/herd_plan_screen.cpp
  screens/crosses/herd_plan/mare_selection_panel.cpp
)
