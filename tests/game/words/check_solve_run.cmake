# Runs the solve script through `minigames --headless --ads ADS` with a fresh store and
# checks what the run printed: no errors, seven completed levels and the progress key gone
# at the end. With ADS "instant" (every ask filled) the ad lines must be those of the
# EXPECTED file, in order. With ADS "house" (the default pacing) every scene visit may ask
# to show at most one interstitial, and the run must show one: each "show" line is a show
# request, and the service never puts up more interstitials than it is asked for.
if(NOT ADS)
  set(ADS instant)
endif()
file(REMOVE_RECURSE ${DATA_DIR})
file(MAKE_DIRECTORY ${DATA_DIR})
execute_process(
  COMMAND ${MINIGAMES} --build words --headless --ads ${ADS} --script ${SCRIPT}
          --data-dir ${DATA_DIR} --dump-store
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "minigames exited with ${rc}: ${err}")
endif()

string(REPLACE "\n" ";" lines "${out}")
set(ads "")
set(completed 0)
set(visits 0)
set(shows_this_visit 0)
set(shows 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9]+\terror\t(.*)$")
    message(FATAL_ERROR "the run reported an error: ${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([0-9]+)\tscene\t(.*)$")
    math(EXPR visits "${visits} + 1")
    set(shows_this_visit 0)
  elseif(line MATCHES "^([0-9]+)\tad\t(.*)$")
    set(frame "${CMAKE_MATCH_1}")
    set(call "${CMAKE_MATCH_2}")
    list(APPEND ads "${call}")
    if(call MATCHES "^show ")
      math(EXPR shows "${shows} + 1")
      math(EXPR shows_this_visit "${shows_this_visit} + 1")
      if(ADS STREQUAL "house" AND shows_this_visit GREATER 1)
        message(FATAL_ERROR "frame ${frame}: a second interstitial in scene visit ${visits} "
                            "(${call})")
      endif()
    endif()
  elseif(line MATCHES "^[0-9]+\tlog\tLevel Complete!!!!!$")
    math(EXPR completed "${completed} + 1")
  elseif(line MATCHES "^[0-9]+\tstore\tLevels=")
    message(FATAL_ERROR "\"Levels\" is still stored after the last level: ${line}")
  endif()
endforeach()
if(NOT completed EQUAL 7)
  message(FATAL_ERROR "${completed} levels completed, expected 7")
endif()

if(ADS STREQUAL "house")
  if(shows LESS 1)
    message(FATAL_ERROR "no interstitial was shown: the check would prove nothing")
  endif()
  message(STATUS "seven levels solved in ${visits} scene visit(s) with ${shows} interstitial(s)")
  return()
endif()

file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
if(NOT "${ads}" STREQUAL "${expected}")
  string(REPLACE ";" "\n  " got "${ads}")
  string(REPLACE ";" "\n  " want "${expected}")
  message(FATAL_ERROR "ad lines differ.\ngot:\n  ${got}\nexpected:\n  ${want}")
endif()
list(LENGTH ads n)
message(STATUS "seven levels solved; ${n} ad lines as expected")
