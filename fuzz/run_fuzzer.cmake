# cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCLANGXX=... -DGENERATOR=... -DRUNS=N -P run_fuzzer.cmake
# Builds the project's libraries and the palette fuzzer with clang in BUILD_DIR, then runs the
# fuzzer RUNS times from the seed inputs in fuzz/corpus. Fails on any crash or broken round trip.
function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${BUILD_DIR}/corpus)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTFOLIO_FUZZ=ON
    -DTINTFOLIO_SANITIZE=ON -DTINTFOLIO_BUILD_TESTS=OFF -DTINTFOLIO_BUILD_BENCH=OFF)
run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target palette_fuzzer)
# New inputs go to the first folder, so the seeds in the source tree stay as they are.
run(${BUILD_DIR}/fuzz/palette_fuzzer -runs=${RUNS} -seed=1 -max_len=4096
    ${BUILD_DIR}/corpus ${SOURCE_DIR}/fuzz/corpus)
