# Declares one GoogleTest suite: the executable, what it links, and its cases
# registered with CTest one by one.
#
#   sorvane_add_suite(<name>
#     SOURCES <file>...            the test sources
#     [WIDGETS]                    real widgets: links the interface test support
#                                  (its main starts a QApplication on the offscreen
#                                  platform) and precompiles the Qt headers
#     [LINK <library>...]          further libraries (non-widget suites get gtest_main)
#     [DEFINES <definition>...]    compile definitions, e.g. paths of programs under test
#     [DEPENDS <target>...]        programs the cases run, built first
#     [PROPERTIES <name> <value>...])  further CTest properties of every case
#
# Cases are listed when CTest runs, not after each link, so a build never waits
# for test programs to start. No case carries its own time-out: the test
# presets give one, longer for the sanitizer build.
function(sorvane_add_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 suite "WIDGETS" "" "SOURCES;LINK;DEFINES;DEPENDS;PROPERTIES")
  if(suite_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "sorvane_add_suite(${name}): unknown arguments ${suite_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${name} ${suite_SOURCES})
  set(properties ${suite_PROPERTIES})
  if(suite_WIDGETS)
    target_link_libraries(${name} PRIVATE sorvane_ui_test_support ${suite_LINK})
    sorvane_qt_widgets_pch(${name})
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE ${suite_LINK} GTest::gtest_main)
  endif()
  if(suite_DEFINES)
    target_compile_definitions(${name} PRIVATE ${suite_DEFINES})
  endif()
  if(suite_DEPENDS)
    add_dependencies(${name} ${suite_DEPENDS})
  endif()
  if(properties)
    set(properties PROPERTIES ${properties})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${properties})
endfunction()
