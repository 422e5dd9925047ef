# Runs tarvolin-sim as a person would: a new career for a few days, saved; the save loaded back;
# a damaged save refused. Fails the test on any unexpected exit code or output.
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")

execute_process(COMMAND "${SIM}" --seed 7 --coach Aldo Verdi --club 20 --days 3 --save save.ini --json
  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "new career: exit ${rc}\n${out}\n${err}")
endif()
if(NOT out MATCHES "\"date\":\"4/7/2017\"" OR NOT out MATCHES "\"club_id\":20")
  message(FATAL_ERROR "new career summary: ${out}")
endif()
if(NOT EXISTS "${DIR}/save.ini" OR NOT EXISTS "${DIR}/names.txt")
  message(FATAL_ERROR "the driver wrote no save.ini or name lists")
endif()

execute_process(COMMAND "${SIM}" --load save.ini --days 2 --json
  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"date\":\"6/7/2017\"")
  message(FATAL_ERROR "load: exit ${rc}\n${out}\n${err}")
endif()

# Whole seasons through the real daily tick: the next 1 July, with the season's champions.
execute_process(COMMAND "${SIM}" --seed 3 --coach Aldo Verdi --club 70 --seasons 1 --json
  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"date\":\"1/7/2018\"" OR NOT out MATCHES "\"champions\":{\"season\":2017"
   OR NOT out MATCHES "\"fixtures\":1356")
  message(FATAL_ERROR "one season: exit ${rc}\n${out}\n${err}")
endif()

# The autopilot's market: one offer of each kind in the season, through the game's routines.
execute_process(COMMAND "${SIM}" --seed 4 --coach Aldo Verdi --club 40 --seasons 1 --market --json
  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"market\":{\"contract_offers\":1,\"purchase_offers\":1,\"market_offers\":1,\"renewals\":1")
  message(FATAL_ERROR "a season with the market: exit ${rc}\n${out}\n${err}")
endif()

file(READ "${DIR}/save.ini" text)
string(SUBSTRING "${text}" 0 2000 cut)
file(WRITE "${DIR}/damaged.ini" "${cut}")
execute_process(COMMAND "${SIM}" --load damaged.ini
  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "damaged")
  message(FATAL_ERROR "damaged save: exit ${rc}\n${out}\n${err}")
endif()

# The job offers' answer is a choice of the driver; anything but accept or refuse is refused.
execute_process(COMMAND "${SIM}" --seed 7 --coach Aldo Verdi --club 20 --days 1 --offers refuse --json
  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"game_over\":false")
  message(FATAL_ERROR "refusing offers: exit ${rc}\n${out}\n${err}")
endif()
execute_process(COMMAND "${SIM}" --seed 7 --coach Aldo Verdi --club 20 --days 1 --offers maybe
  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "an answer to the offers other than accept or refuse must be refused")
endif()

# Bad arguments: the usage and exit status 64, nothing played.
function(expect_usage)
  execute_process(COMMAND "${SIM}" ${ARGN}
    WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 64 OR NOT err MATCHES "^usage: tarvolin-sim")
    message(FATAL_ERROR "'${ARGN}' must be refused with the usage and 64: exit ${rc}\n${err}")
  endif()
endfunction()
expect_usage(--seed 1)
expect_usage(--seed -5 --club 20)
expect_usage(--seed 18446744073709551616 --club 20)
expect_usage(--seed 7x --club 20)
expect_usage(--seed 7 --club " 20")
expect_usage(--seed 7 --club "20 ")
expect_usage(--seed 7 --club 92)
expect_usage(--seed 7 --club -1)
expect_usage(--seed 7 --club 20 --days -1)
expect_usage(--seed 7 --club 20 --days 99999999999999999999)
expect_usage(--seed 7 --club 20 --seasons +3)
expect_usage(--seed 7 --club 20 --days)
# Empty words, which a list would drop.
foreach(empty_at seed save load)
  if(empty_at STREQUAL seed)
    execute_process(COMMAND "${SIM}" --seed "" --club 20 WORKING_DIRECTORY "${DIR}"
      RESULT_VARIABLE rc ERROR_VARIABLE err)
  elseif(empty_at STREQUAL save)
    execute_process(COMMAND "${SIM}" --seed 7 --club 20 --save "" WORKING_DIRECTORY "${DIR}"
      RESULT_VARIABLE rc ERROR_VARIABLE err)
  else()
    execute_process(COMMAND "${SIM}" --load "" WORKING_DIRECTORY "${DIR}"
      RESULT_VARIABLE rc ERROR_VARIABLE err)
  endif()
  if(NOT rc EQUAL 64 OR NOT err MATCHES "^usage: tarvolin-sim")
    message(FATAL_ERROR "an empty ${empty_at} must be refused with the usage and 64: exit ${rc}\n${err}")
  endif()
endforeach()
execute_process(COMMAND "${SIM}" --seed 18446744073709551615 --coach Aldo Verdi --club 91 --days 0
  WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the largest seed and the last club: exit ${rc}\n${err}")
endif()

# The program start's messages reach the terminal: a folder where a name list goes says so.
file(MAKE_DIRECTORY "${DIR}/folder-names")
file(MAKE_DIRECTORY "${DIR}/folder-names/names.txt")
execute_process(COMMAND "${SIM}" --seed 7 --coach Aldo Verdi --club 20 --days 1
  WORKING_DIRECTORY "${DIR}/folder-names" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "names.txt")
  message(FATAL_ERROR "a names.txt that is a folder: exit ${rc}\n${out}\n${err}")
endif()
file(REMOVE_RECURSE "${DIR}")
