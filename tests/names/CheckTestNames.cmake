# Fails naming every test of the build in BUILD whose name is longer than 100 characters (CTest pads
# every line of its output to the longest), carries a printed parameter value (which may hold an address
# and change from build to build), or ends in a bare case number instead of the case's name.
#   cmake -DBUILD=build/test -P tests/names/CheckTestNames.cmake
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} -N
                OUTPUT_VARIABLE listing RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(faults "")
foreach(line ${lines})
  if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  string(LENGTH "${name}" length)
  if(length GREATER 100)
    string(APPEND faults "\n  ${name}: ${length} characters, at most 100")
  elseif(name MATCHES "#|GetParam")
    string(APPEND faults "\n  ${name}: carries a printed parameter")
  elseif(name MATCHES "/[0-9]+$")
    string(APPEND faults "\n  ${name}: a case number; name the case (a name generator)")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "test names to change:${faults}")
endif()
