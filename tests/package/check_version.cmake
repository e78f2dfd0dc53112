# Runs PROGRAM --version with no display in reach and checks that it prints EXPECTED alone,
# with nothing on standard error (a GUI toolkit that started would complain there first).
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${PROGRAM} --version
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "${EXPECTED}\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --version: exit ${status}, printed '${out}', "
                      "on standard error '${err}'; expected '${EXPECTED}'")
endif()
