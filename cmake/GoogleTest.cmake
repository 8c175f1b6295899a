# GoogleTest from Debian's source package, built with our own flags (static
# runtime and all) for whichever platform this build targets.
set(googletest_source /usr/src/googletest)
if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
  message(FATAL_ERROR
    "GoogleTest sources not found in ${googletest_source}: "
    "install Debian's googletest package (scripts/install-deps does).")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# ui_test_code(<target>...)
#
# Test code is built for speed of building: what it tests, the library and
# the program, keeps the flags it ships with. GCC takes the last -O.
function(ui_test_code)
  if(MINGW)
    foreach(target IN LISTS ARGN)
      target_compile_options(${target} PRIVATE "$<$<CONFIG:Release>:-O1>")
    endforeach()
  endif()
endfunction()
ui_test_code(gtest gtest_main gmock)

# ui_add_test(NAME <name> SOURCES <file>... [LIBS <target>...] [SESSION <name>])
#
# One executable, one ctest test. Registered by target name, so that ctest
# runs a cross-built test through CMAKE_CROSSCOMPILING_EMULATOR, which for
# Windows is Wine: there the test runs in the Wine session SESSION
# (cmake/WineSession.cmake), virtual_desktop unless given.
function(ui_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;SESSION" "SOURCES;LIBS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "ui_add_test: unexpected arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_NAME)
    message(FATAL_ERROR "ui_add_test: NAME is missing")
  endif()
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "ui_add_test(${arg_NAME}): SOURCES is missing")
  endif()

  if(NOT arg_SESSION)
    set(arg_SESSION virtual_desktop)
  endif()

  # Every test program ends at once, naming the test, on an error that
  # nothing catches (tests/support/UncaughtErrorEndsTheTest.cpp).
  set(program_end ${PROJECT_SOURCE_DIR}/tests/support)
  add_executable(${arg_NAME} ${arg_SOURCES}
    ${program_end}/TestProgramEnd.cpp ${program_end}/UncaughtErrorEndsTheTest.cpp)
  target_include_directories(${arg_NAME} PRIVATE ${program_end})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBS} GTest::gtest_main)
  ui_test_code(${arg_NAME})
  # The headers the test sources read, parsed once per test executable
  # rather than once per source.
  set(common_headers <gtest/gtest.h>)
  if(GTest::gmock IN_LIST arg_LIBS)
    list(APPEND common_headers <gmock/gmock.h>)
  endif()
  if(WIN32)
    list(APPEND common_headers <windows.h>)
  endif()
  target_precompile_headers(${arg_NAME} PRIVATE ${common_headers})
  add_test(NAME ${arg_NAME} COMMAND ${arg_NAME})
  ui_test_timeout(${arg_NAME} 300)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    run_in_wine_session(${arg_NAME} ${arg_SESSION})
  endif()
endfunction()
