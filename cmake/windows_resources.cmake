# Icon, version block and manifest of the Windows program, compiled from
# src/windows/resources/sorvane.rc. The icon is drawn at build time from the
# program's own artwork by the icon generator (a target or a path to a program
# that runs on the build machine):
#   sorvane_add_windows_resources(<target> <generator>)
set(SORVANE_WINDOWS_RESOURCES "${CMAKE_CURRENT_LIST_DIR}/../src/windows/resources")
get_filename_component(SORVANE_WINDOWS_RESOURCES "${SORVANE_WINDOWS_RESOURCES}" ABSOLUTE)

function(sorvane_add_windows_resources target generator)
  set(script "${SORVANE_WINDOWS_RESOURCES}/sorvane.rc")
  set(manifest "${SORVANE_WINDOWS_RESOURCES}/sorvane.exe.manifest")
  set(icon_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_icon")
  set(icon "${icon_dir}/sorvane.ico")
  add_custom_command(OUTPUT "${icon}"
    COMMAND "${generator}" "${icon}"
    DEPENDS "${generator}"
    COMMENT "Drawing the application icon"
    VERBATIM)

  target_sources(${target} PRIVATE "${script}")
  # The script names its files without folders; the resource compiler finds
  # them on the include path.
  target_include_directories(${target} PRIVATE "${icon_dir}" "${SORVANE_WINDOWS_RESOURCES}")
  set_property(SOURCE "${script}" APPEND PROPERTY OBJECT_DEPENDS
    "${icon}" "${manifest}" "${SORVANE_WINDOWS_RESOURCES}/version.h")
  if(MSVC)
    # The MSVC linker writes its own manifest; it merges this one into it.
    target_sources(${target} PRIVATE "${manifest}")
  else()
    set_property(SOURCE "${script}" APPEND PROPERTY COMPILE_DEFINITIONS SORVANE_RC_MANIFEST)
  endif()
endfunction()
