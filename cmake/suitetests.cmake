# Run after a test binary is built: lists its tests and writes one CTest test per test suite, so a
# suite's cases share one process (and one start of the embedded engine) instead of one each.
# In: EXE, OUT, NAME, ENVIRONMENT (a ;-list passed as |), TIMEOUT.
execute_process(COMMAND "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE _lista RESULT_VARIABLE _rc ERROR_VARIABLE _err TIMEOUT 60)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${_rc}): ${_err}")
endif()
string(REPLACE "|" ";" _env "${ENVIRONMENT}")
string(REPLACE "\n" ";" _linii "${_lista}")
set(_text "")
foreach(_l IN LISTS _linii)
  # a suite line starts in the first column and ends with a dot (a typed or parameterised one has a comment)
  if(_l MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(_suita "${CMAKE_MATCH_1}")
    set(_test "${NAME}.${_suita}")
    string(APPEND _text "add_test([=[${_test}]=] [=[${EXE}]=] [=[--gtest_filter=${_suita}.*]=])\n")
    string(APPEND _text "set_tests_properties([=[${_test}]=] PROPERTIES ENVIRONMENT [=[${_env}]=] TIMEOUT ${TIMEOUT} FIXTURES_REQUIRED sabloane)\n")
  endif()
endforeach()
file(WRITE "${OUT}.tmp" "${_text}")
file(RENAME "${OUT}.tmp" "${OUT}")
