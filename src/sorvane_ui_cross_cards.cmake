# The two parts of every cross result, shared by the genomic cross simulator
# and the pedigree cross: the score breakdown and the expected offspring card.
target_sources(sorvane_ui PRIVATE
  controls/component_breakdown.cpp
  controls/expected_offspring_card.cpp
  controls/proportion_bar.cpp
)
