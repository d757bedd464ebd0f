# Build speed. Compiles through ccache when it is installed, unless a launcher was chosen
# already: a rebuild after switching branches or presets, or of a fresh clone
# on the same machine, then takes seconds instead of minutes. The interface
# targets use precompiled headers, which ccache caches only when told that
# the header's defines and time stamps may be taken as they are.
option(SORVANE_CCACHE "Compile through ccache when it is installed" ON)
if(SORVANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(SORVANE_CCACHE_PROGRAM ccache)
  if(SORVANE_CCACHE_PROGRAM)
    set(_sorvane_launcher "${CMAKE_COMMAND}" -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        "${SORVANE_CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_sorvane_launcher})
    set(CMAKE_C_COMPILER_LAUNCHER ${_sorvane_launcher})
  endif()
endif()

# Links with mold when it is installed and the compiler takes it: the test
# programs carry the whole interface library with debug information, and mold
# links each in a fraction of a second instead of several. Not for Windows
# targets, which mold does not write.
option(SORVANE_MOLD "Link with mold when it is installed" ON)
if(SORVANE_MOLD AND NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=mold" SORVANE_LINKER_MOLD)
  if(SORVANE_LINKER_MOLD)
    add_link_options("-fuse-ld=mold")
  endif()
endif()
