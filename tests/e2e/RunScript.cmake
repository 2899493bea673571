# Plays one script through the IDE host and compares what it printed, and
# its exit code, with the expected file:
#   cmake -DIDE=<ide> -DSCRIPT=<x.script> -DEXPECTED=<x.expected> -DWORKDIR=<dir> -P RunScript.cmake
#
# The ide runs in WORKDIR with `--script SCRIPT` after the arguments that a
# first line "#! ARGS" of the script gives, or `--headless` without one.
# Arguments without --headless run the window offscreen.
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
if(NOT "--headless" IN_LIST args)
  set(ENV{SDL_VIDEODRIVER} offscreen)
endif()

execute_process(
  COMMAND ${IDE} ${args} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE code
  TIMEOUT 120)
set(actual "${output}[exit ${code}]\n")

if(NOT EXISTS ${EXPECTED})
  set(expected "")
else()
  file(READ ${EXPECTED} expected)
endif()
if(NOT actual STREQUAL expected)
  get_filename_component(name ${SCRIPT} NAME_WE)
  set(actualFile ${WORKDIR}/${name}.actual)
  file(WRITE ${actualFile} "${actual}")
  execute_process(COMMAND diff -u ${EXPECTED} ${actualFile} OUTPUT_VARIABLE diff)
  list(JOIN args " " shown)
  message(FATAL_ERROR "ide ${shown} --script ${SCRIPT}\n"
                      "printed what ${EXPECTED} does not hold (all of it is in ${actualFile}):\n${diff}\n"
                      "stderr:\n${errors}")
endif()
