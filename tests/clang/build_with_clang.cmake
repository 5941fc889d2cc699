# cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCLANGXX=... -DGENERATOR=... -P build_with_clang.cmake
# Builds the fuzz targets and tintfolio-cli with its tests in BUILD_DIR with clang and the
# address and undefined-behaviour sanitizers.
if(NOT EXISTS "${CLANGXX}")
  message(FATAL_ERROR "clang++ is missing; script/bootstrap installs it")
endif()

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${BUILD_DIR})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTFOLIO_FUZZ=ON
    -DTINTFOLIO_SANITIZE=ON -DTINTFOLIO_BUILD_BENCH=OFF)
run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target fuzzers cli_tests)
