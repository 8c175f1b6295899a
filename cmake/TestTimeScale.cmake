# How many times slower than a plain machine the tests' machine is, as on
# one that emulates its processor in software. It multiplies each test's time-out here, and the waits inside the tests
# and the scripts (scaled_seconds of scripts/lib.sh), which read it as
# TEST_TIME_SCALE.
set(TEST_TIME_SCALE 1 CACHE STRING "How many times slower than a plain machine the tests' machine is")
if(NOT TEST_TIME_SCALE MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "TEST_TIME_SCALE is \"${TEST_TIME_SCALE}\": a whole number from 1 up is expected")
endif()

# ui_test_timeout(<test> <seconds>)
#
# Ends <test> after <seconds> on a plain machine, and tells it the scale.
function(ui_test_timeout test seconds)
  math(EXPR scaled "${seconds} * ${TEST_TIME_SCALE}")
  set_property(TEST ${test} PROPERTY TIMEOUT ${scaled})
  get_property(environment TEST ${test} PROPERTY ENVIRONMENT)
  if(NOT "TEST_TIME_SCALE=${TEST_TIME_SCALE}" IN_LIST environment)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT TEST_TIME_SCALE=${TEST_TIME_SCALE})
  endif()
endfunction()
