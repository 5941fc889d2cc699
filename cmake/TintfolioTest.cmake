# tintfolio_add_test(NAME SOURCES ... LIBRARIES ... [ENVIRONMENT VAR=VALUE ...] [GUI])
# One GoogleTest executable per library, which CTest runs as one test: a process per test case
# spent most of the suite's time starting the sanitizers and Qt again for every case. A failure
# shows in CTest's output with the executable's whole log, which names each case as it runs and
# lists the failed ones at its end. GUI tests run on the offscreen platform with a main that makes
# the QApplication. The headers that test files include are precompiled once per executable.
find_package(GTest REQUIRED)

function(tintfolio_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} tintfolio_options GTest::gmock)
  target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
  if(ARG_GUI)
    find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
    target_link_libraries(${name} PRIVATE tintfolio_gui_test_main Qt6::Widgets Qt6::Test)
    target_precompile_headers(${name} PRIVATE <QtWidgets> <QtTest>)
    set(environment "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    set(environment "")
  endif()
  add_test(NAME ${name} COMMAND ${name})
  list(APPEND environment ${ARG_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
