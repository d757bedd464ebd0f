add_library(sorvane_data STATIC
  data/asset_cipher.cpp
  data/asset_load_exception.cpp
  data/asset_loader.cpp
  data/asset_store.cpp
  data/data_error.cpp
  data/data_file_readers.cpp
  data/data_key.cpp
  data/horse_repository_loading.cpp
  data/horse_repository_queries.cpp
  data/horse_sort.cpp
  data/json_reader.cpp
  data/mating_repository.cpp
  data/name_slug.cpp
  data/utf8.cpp
  models/app_config.cpp
  models/breed.cpp
  models/career_stats.cpp
  models/cross_result.cpp
  models/horse.cpp
  models/number_format.cpp
  models/probability_map.cpp
)
target_include_directories(sorvane_data
  PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}"
  PRIVATE "${SORVANE_GENERATED_DIR}")
target_link_libraries(sorvane_data
  PUBLIC sorvane_options Qt6::Core
  PRIVATE simdjson::simdjson OpenSSL::Crypto)
