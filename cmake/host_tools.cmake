# The two programs the build runs: the demo generator (the demo flavour's data
# set) and the icon generator (the Windows icon). Built by this build, except
# when cross-compiling: then they must run on the build machine, so they come
# from a native build of the same sources, named by SORVANE_HOST_TOOLS.
#   SORVANE_DEMO_GENERATOR, SORVANE_ICON_GENERATOR: target or program to run
if(CMAKE_CROSSCOMPILING)
  set(SORVANE_HOST_TOOLS "" CACHE PATH
      "Folder holding sorvane-demo-gen and sorvane-icon-gen built for the build machine (e.g. build/bin)")
  foreach(_tool sorvane-demo-gen sorvane-icon-gen)
    if(NOT EXISTS "${SORVANE_HOST_TOOLS}/${_tool}")
      message(FATAL_ERROR "Cross-compiling needs ${_tool} built for this machine: set SORVANE_HOST_TOOLS "
                          "to the folder holding it (now \"${SORVANE_HOST_TOOLS}\")")
    endif()
  endforeach()
  set(SORVANE_DEMO_GENERATOR "${SORVANE_HOST_TOOLS}/sorvane-demo-gen")
  set(SORVANE_ICON_GENERATOR "${SORVANE_HOST_TOOLS}/sorvane-icon-gen")
else()
  set(SORVANE_DEMO_GENERATOR sorvane-demo-gen)
  set(SORVANE_ICON_GENERATOR sorvane-icon-gen)
endif()
