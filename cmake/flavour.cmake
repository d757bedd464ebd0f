# Reads the selected flavour's build settings and generates the header that
# carries ENCRYPTION_KEY into the data library. The key is never printed: no
# message() mentions it and it is not stored in the cache.
get_filename_component(SORVANE_FLAVOUR "${SORVANE_FLAVOUR}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
set(SORVANE_FLAVOUR_SETTINGS "${SORVANE_FLAVOUR}/build_settings.env")
if(NOT EXISTS "${SORVANE_FLAVOUR_SETTINGS}")
  message(FATAL_ERROR "Flavour settings file not found: ${SORVANE_FLAVOUR_SETTINGS}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${SORVANE_FLAVOUR_SETTINGS}")

file(STRINGS "${SORVANE_FLAVOUR_SETTINGS}" _sorvane_key_lines REGEX "^[ \t]*ENCRYPTION_KEY[ \t]*=")
list(LENGTH _sorvane_key_lines _sorvane_key_count)
if(NOT _sorvane_key_count EQUAL 1)
  message(FATAL_ERROR "${SORVANE_FLAVOUR_SETTINGS} must set ENCRYPTION_KEY exactly once")
endif()
string(REGEX REPLACE "^[ \t]*ENCRYPTION_KEY[ \t]*=[ \t]*" "" _sorvane_key "${_sorvane_key_lines}")
string(STRIP "${_sorvane_key}" _sorvane_key)
if(NOT _sorvane_key MATCHES "^[A-Za-z0-9+/=]*$")
  message(FATAL_ERROR "ENCRYPTION_KEY in ${SORVANE_FLAVOUR_SETTINGS} is not base64 text")
endif()

# Shown in the key-length message, relative to the source tree when inside it.
file(RELATIVE_PATH _sorvane_settings_rel "${CMAKE_SOURCE_DIR}" "${SORVANE_FLAVOUR_SETTINGS}")
if(_sorvane_settings_rel MATCHES "^\\.\\./")
  set(_sorvane_settings_rel "${SORVANE_FLAVOUR_SETTINGS}")
endif()
get_filename_component(SORVANE_FLAVOUR_NAME "${SORVANE_FLAVOUR}" NAME)
set(SORVANE_IS_DEMO_FLAVOUR OFF)
if(SORVANE_FLAVOUR STREQUAL "${CMAKE_SOURCE_DIR}/flavours/demo")
  set(SORVANE_IS_DEMO_FLAVOUR ON)
endif()

set(SORVANE_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
set(SORVANE_KEY_BASE64 "${_sorvane_key}")
set(SORVANE_SETTINGS_DISPLAY_PATH "${_sorvane_settings_rel}")
# Two headers: the key goes only into the program (target sorvane_build_key),
# the settings path into every message that points the builder at it.
configure_file("${CMAKE_SOURCE_DIR}/cmake/build_key.h.in"
               "${SORVANE_GENERATED_DIR}/key/sorvane/build_key.h" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in"
               "${SORVANE_GENERATED_DIR}/settings/sorvane/build_settings.h" @ONLY)
unset(SORVANE_KEY_BASE64)
unset(_sorvane_key)
unset(_sorvane_key_lines)
