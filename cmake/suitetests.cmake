# Run after a test binary is built: lists its test cases and writes CTest tests that each run a share of
# them (gtest's sharding) in one process. A process pays the embedded engine's start once, so a binary
# runs in a few processes of about two dozen cases, enough for the machine's cores to share the work.
# A share whose cases passed but some skipped exits with 77 (testsupport/main.cpp), which CTest reports as
# skipped rather than passed; a failure still fails it. (A skip pattern on the output would hide a failure
# of the same share.)
# In: EXE, OUT, NAME, ENVIRONMENT (a ;-list passed with | for ;), TIMEOUT.
execute_process(COMMAND "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE _lista RESULT_VARIABLE _rc ERROR_VARIABLE _err TIMEOUT 60)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${_rc}): ${_err}")
endif()
set(_pe_proces 25)
string(REPLACE "|" ";" _env "${ENVIRONMENT}")
string(REPLACE "\n" ";" _linii "${_lista}")
set(_cazuri 0)
foreach(_l IN LISTS _linii)
  if(_l MATCHES "^  [^ #]" AND NOT _l MATCHES "^  DISABLED_")
    math(EXPR _cazuri "${_cazuri} + 1")
  endif()
endforeach()
math(EXPR _procese "(${_cazuri} + ${_pe_proces} - 1) / ${_pe_proces}")
if(_procese LESS 1)
  set(_procese 1)
endif()
# the longest processes start first (CTest runs a higher COST earlier)
math(EXPR _cost "(${_cazuri} + ${_procese} - 1) / ${_procese}")
set(_text "")
math(EXPR _ultim "${_procese} - 1")
foreach(_i RANGE ${_ultim})
  math(EXPR _nr "${_i} + 1")
  set(_test "${NAME}.${_nr}-${_procese}")
  set(_e ${_env} "GTEST_TOTAL_SHARDS=${_procese}" "GTEST_SHARD_INDEX=${_i}" "TARVELO_COD_SARITE=77")
  string(APPEND _text "add_test([=[${_test}]=] [=[${EXE}]=])\n")
  string(APPEND _text "set_tests_properties([=[${_test}]=] PROPERTIES ENVIRONMENT [=[${_e}]=] TIMEOUT ${TIMEOUT} COST ${_cost} SKIP_RETURN_CODE 77 FIXTURES_REQUIRED sabloane)\n")
endforeach()
file(WRITE "${OUT}.tmp" "${_text}")
file(RENAME "${OUT}.tmp" "${OUT}")
