# Runs BENCH with the arguments ARGS (separated by '|') and fails unless it ends with
# exit code 2 and says on its error output what MESSAGE matches.
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${BENCH} ${arguments} RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT code STREQUAL "2" OR NOT error MATCHES "${MESSAGE}")
  message(FATAL_ERROR "sudoku-bench ${arguments}: exit code '${code}', error output '${error}'")
endif()
