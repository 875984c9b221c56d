# sudoku-bench reads back what it writes. It generates puzzles into a file, then solves,
# checks and rates that file; each of these outputs, the generated file too, is checked
# as a puzzle file in turn. Every grid written must read as a puzzle: the check of the
# generated file finds each puzzle's written solution, and the check of an output full
# of solutions finds those very grids; the lines that are no grid (the summaries) are
# reported and read as nothing.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The lines of sudoku-bench's output for the arguments, into `out` (a list), written to `file`.
function(run out file)
  execute_process(COMMAND ${BENCH} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "sudoku-bench ${ARGN}: exit code ${code}")
  endif()
  file(WRITE ${file} "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

run(generated ${WORK}/generated.txt generate --grade leicht --count 3 --seed 11)
set(solutions "")
foreach(line IN LISTS generated)
  if(line MATCHES "^[1-9.]+ ([1-9]+)$")
    list(APPEND solutions ${CMAKE_MATCH_1})
  endif()
endforeach()
list(LENGTH solutions count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "generate wrote ${count} puzzles, not 3: ${generated}")
endif()

run(solved ${WORK}/solved.txt solve ${WORK}/generated.txt --seed 11)
run(checked ${WORK}/checked.txt check ${WORK}/generated.txt)
run(rated ${WORK}/rated.txt rate ${WORK}/generated.txt)

foreach(output generated solved checked rated)
  run(verdicts ${WORK}/${output}-checked.txt check ${WORK}/${output}.txt)
  set(found "")
  foreach(line IN LISTS verdicts)
    if(line MATCHES "^unique ([1-9]+)$")
      list(APPEND found ${CMAKE_MATCH_1})
    elseif(line MATCHES "^checked ")
      set(summary "${line}")
    elseif(NOT line MATCHES "^invalid line [0-9]+: " AND NOT line STREQUAL "")
      message(FATAL_ERROR "the check of the ${output} output says '${line}'")
    endif()
  endforeach()
  if(NOT found STREQUAL solutions OR NOT summary MATCHES "^checked 3, unique 3, ")
    message(FATAL_ERROR "the ${output} output reads back as '${found}' (${summary}), not as '${solutions}'")
  endif()
endforeach()
