# tintfolio_add_test(NAME SOURCES ... LIBRARIES ... [ENVIRONMENT VAR=VALUE ...] [GUI])
# One GoogleTest executable per library, which CTest runs as one test: a process per test case
# spent most of the suite's time starting the sanitizers and Qt again for every case. A failure
# shows in CTest's output with the executable's whole log, which names each case as it runs and
# lists the failed ones at its end. GUI tests run on the offscreen platform with a main that makes
# the QApplication.
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

# The headers that test files include are precompiled once for all plain test executables and
# once for all GUI ones: a precompiled header of each executable's own filled 4.7 GB of the build
# folder. GCC uses a header precompiled elsewhere only with the same code model and where the
# macros it saw are defined alike, so every test is compiled position-independent, as Qt asks of
# code that uses it, and leaves undefined the test folders that Qt defines for a main of its own.
add_library(tintfolio_test_settings INTERFACE)
target_compile_options(tintfolio_test_settings
                       INTERFACE -fPIC -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)

set(precompiledSource ${CMAKE_BINARY_DIR}/precompiled_test_headers.cpp)
file(CONFIGURE OUTPUT ${precompiledSource} CONTENT "")

add_library(tintfolio_test_headers OBJECT ${precompiledSource})
target_link_libraries(tintfolio_test_headers PRIVATE tintfolio_options tintfolio_test_settings
                                                     GTest::gmock)
target_precompile_headers(tintfolio_test_headers PRIVATE <gmock/gmock.h> <gtest/gtest.h>)

add_library(tintfolio_gui_test_headers OBJECT ${precompiledSource})
target_link_libraries(tintfolio_gui_test_headers PRIVATE tintfolio_options tintfolio_test_settings
                                                         GTest::gmock Qt6::Widgets Qt6::Test)
target_precompile_headers(tintfolio_gui_test_headers
                          PRIVATE <gmock/gmock.h> <gtest/gtest.h> <QtWidgets> <QtTest>)

function(tintfolio_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} tintfolio_options tintfolio_test_settings
                                        GTest::gmock)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE tintfolio_gui_test_main Qt6::Widgets Qt6::Test)
    target_precompile_headers(${name} REUSE_FROM tintfolio_gui_test_headers)
    set(environment "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    target_precompile_headers(${name} REUSE_FROM tintfolio_test_headers)
    set(environment "")
  endif()
  add_test(NAME ${name} COMMAND ${name})
  list(APPEND environment ${ARG_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
