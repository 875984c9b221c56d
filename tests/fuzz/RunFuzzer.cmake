# Runs one fuzz target: first on every kept crasher (each must now pass), then for
# SECONDS on a fresh copy of its corpus. New inputs go to WORK, never to the sources.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)

file(GLOB crashers ${CRASHES}/*)
if(crashers)
  execute_process(COMMAND ${FUZZER} ${crashers} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "a kept crasher fails again")
  endif()
endif()

execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a failing input; it is in ${WORK}/artifacts")
endif()
