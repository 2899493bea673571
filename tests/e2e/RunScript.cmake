# Plays one script through the IDE host and compares what it printed, and
# its exit code, with the expected file:
#   cmake -DIDE=<ide> -DSCRIPT=<x.script> -DEXPECTED=<x.expected> -DWORKDIR=<dir> -P RunScript.cmake
#
# The ide runs in WORKDIR with `--script SCRIPT` after the arguments that a
# first line "#! ARGS" of the script gives, or `--headless` without one;
# NAME=VALUE words before the arguments set its environment.
# Arguments without --headless run the window offscreen.
#
# With the environment variable E2E_VALGRIND set, the ide runs under
# valgrind's memcheck, and any error it reports, a leak included, fails the
# test whatever exit code the script expects; the report is left in
# WORKDIR/valgrind/FOLDER.NAME.log.
cmake_minimum_required(VERSION 3.25)
foreach(var IDE SCRIPT EXPECTED WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunScript.cmake needs -D${var}=...")
  endif()
endforeach()

file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
if(first MATCHES "^#!(.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
else()
  set(args --headless)
endif()
# Leading NAME=VALUE words set the ide's environment, as a shell's do.
while(args)
  list(GET args 0 word)
  if(NOT word MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.*)$")
    break()
  endif()
  set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  list(REMOVE_AT args 0)
endwhile()
if(NOT "--headless" IN_LIST args)
  set(ENV{SDL_VIDEODRIVER} offscreen)
endif()

get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(folder ${SCRIPT} DIRECTORY)
get_filename_component(group ${folder} NAME)
set(launcher "")
set(timeout 120)
if(DEFINED ENV{E2E_VALGRIND})
  set(timeout 600)
  set(valgrindLog ${WORKDIR}/valgrind/${group}.${name}.log)
  file(MAKE_DIRECTORY ${WORKDIR}/valgrind)
  set(launcher valgrind --error-exitcode=1 --leak-check=full --log-file=${valgrindLog})
endif()

execute_process(
  COMMAND ${launcher} ${IDE} ${args} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE code
  TIMEOUT ${timeout})
# Paths print the same from any checkout: the build's tests/e2e folder as
# $WORKDIR, the source tree as $SOURCE.
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
string(REPLACE "${WORKDIR}" "$WORKDIR" output "${output}")
string(REPLACE "${source}" "$SOURCE" output "${output}")
set(actual "${output}[exit ${code}]\n")

if(DEFINED valgrindLog)
  file(READ ${valgrindLog} report)
  if(NOT report MATCHES "ERROR SUMMARY: 0 errors")
    message(FATAL_ERROR "valgrind found errors in ide ${args} --script ${SCRIPT}:\n${report}")
  endif()
endif()

if(NOT EXISTS ${EXPECTED})
  set(expected "")
else()
  file(READ ${EXPECTED} expected)
endif()
if(NOT actual STREQUAL expected)
  set(actualFile ${WORKDIR}/${name}.actual)
  file(WRITE ${actualFile} "${actual}")
  execute_process(COMMAND diff -u ${EXPECTED} ${actualFile} OUTPUT_VARIABLE diff)
  list(JOIN args " " shown)
  message(FATAL_ERROR "ide ${shown} --script ${SCRIPT}\n"
                      "printed what ${EXPECTED} does not hold (all of it is in ${actualFile}):\n${diff}\n"
                      "stderr:\n${errors}")
endif()
