# How lupdate reads the editor's texts into the translation sources, for the build
# (qt_add_translations), script/update-translations and the test that the sources are complete.
# Run as a script, it brings every translations/*.ts up to date:
#   cmake -DLUPDATE=/usr/lib/qt6/bin/lupdate -DSOURCE_DIR=. -P cmake/TintfolioLupdate.cmake
set(TINTFOLIO_LUPDATE_OPTIONS -locations none -no-obsolete -source-language ja)

# Runs `lupdate` over the editor folder of `source_dir` into the translation source `ts`.
function(tintfolio_lupdate lupdate source_dir ts)
  execute_process(
    COMMAND "${lupdate}" editor -I . ${TINTFOLIO_LUPDATE_OPTIONS} -ts "${ts}"
    WORKING_DIRECTORY "${source_dir}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${ts}:\n${output}${errors}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  file(GLOB sources "${SOURCE_DIR}/translations/tintfolio_*.ts")
  foreach(source IN LISTS sources)
    tintfolio_lupdate("${LUPDATE}" "${SOURCE_DIR}" "${source}")
  endforeach()
endif()
