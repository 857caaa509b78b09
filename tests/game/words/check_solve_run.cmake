# Runs the solve script through `minigames --headless --ads instant` with a fresh store and
# checks what the run printed: no errors, seven completed levels, the ad lines of the
# expected file in order, and the progress key gone at the end.
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
execute_process(
  COMMAND ${MINIGAMES} --build words --headless --ads instant --script ${SCRIPT}
          --data-dir ${DATA_DIR} --dump-store
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "minigames exited with ${rc}: ${err}")
endif()

string(REPLACE "\n" ";" lines "${out}")
set(ads "")
set(completed 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9]+\terror\t(.*)$")
    message(FATAL_ERROR "the run reported an error: ${CMAKE_MATCH_1}")
  elseif(line MATCHES "^[0-9]+\tad\t(.*)$")
    list(APPEND ads "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^[0-9]+\tlog\tLevel Complete!!!!!$")
    math(EXPR completed "${completed} + 1")
  elseif(line MATCHES "^[0-9]+\tstore\tLevels=")
    message(FATAL_ERROR "\"Levels\" is still stored after the last level: ${line}")
  endif()
endforeach()
if(NOT completed EQUAL 7)
  message(FATAL_ERROR "${completed} levels completed, expected 7")
endif()

file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
if(NOT "${ads}" STREQUAL "${expected}")
  string(REPLACE ";" "\n  " got "${ads}")
  string(REPLACE ";" "\n  " want "${expected}")
  message(FATAL_ERROR "ad lines differ.\ngot:\n  ${got}\nexpected:\n  ${want}")
endif()
list(LENGTH ads n)
message(STATUS "seven levels solved; ${n} ad lines as expected")
