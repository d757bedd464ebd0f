# Demo flavour generator: simulates a breeder's herd and writes its data set.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui)

# Everything but the drawing and the command line, so that the tests can use it.
add_library(sorvane_demo_gen_core STATIC
  demo_gen/asset_output.cpp
  demo_gen/breed_file.cpp
  demo_gen/career.cpp
  demo_gen/cross_builder.cpp
  demo_gen/crosses_file.cpp
  demo_gen/data_set.cpp
  demo_gen/genome.cpp
  demo_gen/genomics.cpp
  demo_gen/herd_files.cpp
  demo_gen/inbreeding.cpp
  demo_gen/json_writer.cpp
  demo_gen/kinship.cpp
  demo_gen/loci.cpp
  demo_gen/names.cpp
  demo_gen/pca.cpp
  demo_gen/pedigree_files.cpp
  demo_gen/population_simulation.cpp
  demo_gen/priority_file.cpp
  demo_gen/punnett.cpp
  demo_gen/random.cpp
  demo_gen/relationship.cpp
  demo_gen/roles.cpp
  demo_gen/scale.cpp
  demo_gen/score.cpp
  demo_gen/structure_file.cpp
)
target_include_directories(sorvane_demo_gen_core PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
find_package(Threads REQUIRED)
target_link_libraries(sorvane_demo_gen_core PUBLIC sorvane_data Threads::Threads)

add_executable(sorvane-demo-gen demo_gen/main.cpp demo_gen/images.cpp)
target_link_libraries(sorvane-demo-gen PRIVATE sorvane_demo_gen_core Qt6::Gui)
if(CMAKE_CROSSCOMPILING)
  # The build runs the build machine's generator (cmake/host_tools.cmake).
  set_target_properties(sorvane-demo-gen PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

# Generates a data set at build time into FOLDER: the nine data files and the
# logos, made again only when the generator (or the key) changes. Sets
# OUTPUTS_VAR to their paths, for a target to depend on.
function(sorvane_generate_data_set scale folder comment outputs_var)
  set(files
    horses.json breed.json careers.json app_config.json crosses.json pedigree_graph.json
    pedigree_crosses.json structure.json genotyping_priority.json
    logos/sorvane.png logos/organisation.png logos/inbreeding.png)
  list(TRANSFORM files PREPEND "${folder}/")
  add_custom_command(
    OUTPUT ${files}
    COMMAND "${SORVANE_DEMO_GENERATOR}" --scale ${scale} --out "${folder}" --key-file "${SORVANE_FLAVOUR_SETTINGS}"
    DEPENDS "${SORVANE_DEMO_GENERATOR}" "${SORVANE_FLAVOUR_SETTINGS}"
    COMMENT "${comment}"
    VERBATIM)
  set(${outputs_var} ${files} PARENT_SCOPE)
endfunction()

# The bundle folder the program reads its data files and logos from.
set(SORVANE_BUNDLE_ASSETS "${CMAKE_BINARY_DIR}/bin/data/Sorvane/assets")
if(SORVANE_IS_DEMO_FLAVOUR)
  sorvane_generate_data_set(demo "${SORVANE_BUNDLE_ASSETS}" "Generating the demo flavour's data set" _demo_outputs)
  add_custom_target(sorvane_flavour_assets ALL DEPENDS ${_demo_outputs})
else()
  # A real breeder's flavour ships its own files.
  add_custom_target(sorvane_flavour_assets ALL
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${SORVANE_FLAVOUR}/assets" "${SORVANE_BUNDLE_ASSETS}"
    COMMENT "Copying the flavour's assets into the bundle"
    VERBATIM)
endif()
