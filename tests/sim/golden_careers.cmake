# Three careers of ten seasons from fixed seeds, each saved and its save.ini compared byte for
# byte with the one recorded (its SHA-256 in golden_careers.txt): the same seed must play the same
# career, so a change meant only to make the game faster keeps every hash.
#
# Check one career (the paths absolute):
#   cmake -DSIM=$PWD/build/tarvolin-sim -DDIR=/tmp/g -DCAREER=market -P tests/sim/golden_careers.cmake
# Record them all again, after a change meant to change what the game does:
#   cmake -DSIM=$PWD/build/tarvolin-sim -DDIR=/tmp/g -DRECORD=ON -P tests/sim/golden_careers.cmake
set(list "${CMAKE_CURRENT_LIST_DIR}/golden_careers.txt")
file(STRINGS "${list}" lines REGEX "^[a-z]")
set(recorded "")
foreach(line ${lines})
  string(REPLACE " " ";" f "${line}")
  list(GET f 0 name)
  list(GET f 1 seed)
  list(GET f 2 club)
  list(GET f 3 flags)
  list(GET f 4 hash)
  if(NOT RECORD AND NOT name STREQUAL "${CAREER}")
    continue()
  endif()
  set(args --seed ${seed} --coach Aldo Verdi --club ${club} --seasons 10 --save save.ini)
  if(flags STREQUAL "market")
    list(APPEND args --market)
  endif()
  set(dir "${DIR}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND "${SIM}" ${args} WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${dir}/save.ini")
    message(FATAL_ERROR "career ${name}: exit ${rc}\n${out}\n${err}")
  endif()
  file(SHA256 "${dir}/save.ini" played)
  if(RECORD)
    string(APPEND recorded "${name} ${seed} ${club} ${flags} ${played}\n")
  elseif(NOT played STREQUAL hash)
    message(FATAL_ERROR "career ${name} (seed ${seed}, club ${club}, ${flags}) played differently:"
                        " its save.ini hashes ${played}, recorded ${hash}; it stays in ${dir}")
  else()
    file(REMOVE_RECURSE "${dir}")
  endif()
endforeach()
if(RECORD)
  file(STRINGS "${list}" comments REGEX "^#")
  string(REPLACE ";" "\n" head "${comments}")
  file(WRITE "${list}" "${head}\n${recorded}")
  message(STATUS "recorded:\n${recorded}")
endif()
