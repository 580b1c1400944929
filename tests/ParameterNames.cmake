# Lists the tests of one suite and fails when a parameterised case has no readable name (an
# index such as ".../3" or ".../case3") or its row prints as raw bytes.
# Run with -DSUITE=<test program>
execute_process(
  COMMAND "${SUITE}" --gtest_list_tests
  RESULT_VARIABLE listed
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${SUITE} failed (${listed}):\n${errors}")
endif()

string(REGEX MATCHALL "\n  [A-Za-z0-9_]+/(case)?[0-9]+  # GetParam" unnamed "${listing}")
string(REGEX MATCHALL "\n  [A-Za-z0-9_]+/[A-Za-z0-9_]+  # GetParam\\(\\) = [0-9]+-byte object <" raw "${listing}")
if(unnamed OR raw)
  set(found ${unnamed} ${raw})
  list(TRANSFORM found REPLACE "  # GetParam.*" "")
  list(REMOVE_DUPLICATES found)
  string(REPLACE ";" "" found "${found}")
  message(FATAL_ERROR "parameterised cases of ${SUITE} without a name or a printer for their row:${found}")
endif()
