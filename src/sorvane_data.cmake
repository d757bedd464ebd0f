add_library(sorvane_data STATIC
  data/asset_cipher.cpp
  data/asset_load_exception.cpp
  data/asset_loader.cpp
  data/asset_store.cpp
  data/data_error.cpp
  data/data_file_readers.cpp
  data/export_cause.cpp
  data/export_file_name.cpp
  data/horse_repository_loading.cpp
  data/horse_repository_optional.cpp
  data/horse_repository_queries.cpp
  data/horse_sort.cpp
  data/json_reader.cpp
  data/json_stream.cpp
  data/mating_repository.cpp
  data/message_excerpt.cpp
  data/herd_mating_plan.cpp
  data/name_slug.cpp
  data/relative_lookup.cpp
  data/optional_data_readers.cpp
  data/optional_loads.cpp
  data/pair_offspring.cpp
  data/parent_career.cpp
  data/ranking_repository.cpp
  data/ranking_values.cpp
  data/sibling_finder.cpp
  data/replacing_file_writer.cpp
  data/structure_export.cpp
  data/utf8.cpp
  models/app_config.cpp
  models/breed.cpp
  models/career_stats.cpp
  models/cross_alerts.cpp
  models/cross_result.cpp
  models/cross_scale.cpp
  models/csv_text.cpp
  models/expected_offspring.cpp
  models/genotyping_priority.cpp
  models/horse.cpp
  models/kinship.cpp
  models/mating_plan.cpp
  models/career_scale.cpp
  models/inbreeding_scale.cpp
  models/marker_scale.cpp
  models/mating_scale.cpp
  models/number_format.cpp
  models/pedigree_ancestry.cpp
  models/pedigree_cross_table.cpp
  models/pedigree_cross_table_reader.cpp
  models/pedigree_f_scale.cpp
  models/pedigree_graph.cpp
  models/pedigree_graph_reader.cpp
  models/pedigree_tree_choices.cpp
  models/pedigree_tree_model.cpp
  models/probability_map.cpp
  models/ranking.cpp
  models/ranking_scale.cpp
  models/reason_lines.cpp
  models/ps_tier.cpp
  models/structure.cpp
  models/structure_facets.cpp
)
target_include_directories(sorvane_data
  PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}"
  PRIVATE "${SORVANE_GENERATED_DIR}/settings")
target_link_libraries(sorvane_data
  PUBLIC sorvane_options Qt6::Core
  PRIVATE simdjson::simdjson OpenSSL::Crypto)
sorvane_strict_strings(sorvane_data)

# The data key compiled in from the flavour's build settings (DataKey::fromBuild).
# Linked only into what reads the bundled data with the build's key: the
# program, the screen tour and the benchmarks; never into sorvane-data or the
# demo generator, which take their key from a file or the environment.
add_library(sorvane_build_key STATIC data/data_key.cpp)
target_include_directories(sorvane_build_key PRIVATE "${SORVANE_GENERATED_DIR}/key" "${SORVANE_GENERATED_DIR}/settings")
target_link_libraries(sorvane_build_key PUBLIC sorvane_data)
