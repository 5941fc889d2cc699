# cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DCLANGXX=... -DGENERATOR=... -DRUNS=N
#       [-DFUZZER=palette_fuzzer] [-DSEEDS=fuzz/corpus] -P run_fuzzer.cmake
# Builds the project's libraries and the fuzzer FUZZER with clang in BUILD_DIR, then runs it RUNS
# times from the seed inputs in SEEDS (relative to SOURCE_DIR). Fails on any crash or broken
# round trip.
function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

if(NOT FUZZER)
  set(FUZZER palette_fuzzer)
endif()
if(NOT SEEDS)
  set(SEEDS fuzz/corpus)
endif()

file(MAKE_DIRECTORY ${BUILD_DIR}/corpus)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTFOLIO_FUZZ=ON
    -DTINTFOLIO_SANITIZE=ON -DTINTFOLIO_BUILD_TESTS=OFF -DTINTFOLIO_BUILD_BENCH=OFF)
run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${FUZZER})
# New inputs go to the first folder, so the seeds in the source tree stay as they are.
run(${BUILD_DIR}/fuzz/${FUZZER} -runs=${RUNS} -seed=1 -max_len=4096
    ${BUILD_DIR}/corpus ${SOURCE_DIR}/${SEEDS})
