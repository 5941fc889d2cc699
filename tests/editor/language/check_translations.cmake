# Runs lupdate over the editor's sources into copies of the translation sources, as
# script/update-translations would, and fails unless the copies come out unchanged with no
# unfinished translation: every text has a translation and no translation is left over.
file(GLOB sources "${SOURCE_DIR}/translations/tintfolio_*.ts")
if(NOT sources)
  message(FATAL_ERROR "no translation sources in ${SOURCE_DIR}/translations")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures "")
foreach(source IN LISTS sources)
  get_filename_component(name "${source}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${source}" "${copy}")
  execute_process(
    COMMAND "${LUPDATE}" editor -I . -locations none -no-obsolete -source-language ja -ts "${copy}"
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}${errors}")
  endif()
  file(READ "${copy}" updated)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfinished
         "${updated}")
  foreach(entry IN LISTS unfinished)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
    string(APPEND failures "${name}: no translation for \"${text}\"\n")
  endforeach()
  file(READ "${source}" original)
  if(NOT unfinished AND NOT updated STREQUAL original)
    string(APPEND failures
           "${name}: out of date with the sources (texts gone or changed); run script/update-translations\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "translations complete: ${sources}")
