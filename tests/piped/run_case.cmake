# One piped case: the case's input is piped into the real program, started in tests/piped/
# where its worlds lie, and what the program writes to its piped output must be the case's
# expected file byte for byte, with exit code 0.
#   cmake -DPROGRAM=<the game> [-DEMULATOR=<runner of a cross-built game>] -DCASE=<case folder>
#         -DACTUAL=<file for the output when it differs> -P run_case.cmake
get_filename_component(piped_dir ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${CASE}/input
                COMMAND ${EMULATOR} ${PROGRAM}
                WORKING_DIRECTORY ${piped_dir}
                OUTPUT_VARIABLE actual
                RESULTS_VARIABLE results)
list(GET results 1 status)
file(READ ${CASE}/expected expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${ACTUAL} "${actual}")
  message(FATAL_ERROR "the output differs from ${CASE}/expected; it is in ${ACTUAL}")
endif()
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}, not 0")
endif()
