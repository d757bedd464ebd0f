# The Windows application icon, drawn from the product logo. Built on every
# system: the Windows program and the cross-compiled checks both run it at
# build time.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui)
add_executable(sorvane-icon-gen icon_gen/main.cpp icon_gen/ico_file.cpp demo_gen/images.cpp)
target_include_directories(sorvane-icon-gen PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(sorvane-icon-gen PRIVATE sorvane_options Qt6::Gui)
if(CMAKE_CROSSCOMPILING)
  set_target_properties(sorvane-icon-gen PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
