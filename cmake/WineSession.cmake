# The Windows tests run under Wine, each in a session of scripts/wine-session
# (an X display and a ready Wine prefix of the build's own). A session is a
# ctest fixture: the first test that needs it brings it up, and it goes down
# after the last, so that `ctest -R NAME` works from any shell. A session is
# also a ctest resource lock: its tests share one display, and so one
# foreground window, and run one at a time; tests of different sessions run
# side by side (`ctest -j`).

set(wine_session_script ${PROJECT_SOURCE_DIR}/scripts/wine-session)
# Where this build's sessions live, each in a directory of its name: the
# tests', and scripts/run's own (run, run-2, ...).
set(wine_sessions_directory ${CMAKE_BINARY_DIR}/wine)

function(wine_session_directory name out)
  set(${out} ${wine_sessions_directory}/${name} PARENT_SCOPE)
endfunction()

# wine_session(<name> <desktop>)
#
# A session named <name> on a desktop of scripts/wine-session's: the fixture
# wine_<name>, brought up by the test wine_<name>_up and taken down by
# wine_<name>_down.
function(wine_session name desktop)
  wine_session_directory(${name} directory)
  add_test(NAME wine_${name}_up COMMAND ${wine_session_script} up ${directory} ${desktop})
  add_test(NAME wine_${name}_down COMMAND ${wine_session_script} down ${directory})
  # The first start sets up the prefix: about 10 s on a quiet machine.
  set_tests_properties(wine_${name}_up PROPERTIES FIXTURES_SETUP wine_${name})
  ui_test_timeout(wine_${name}_up 180)
  set_tests_properties(wine_${name}_down PROPERTIES FIXTURES_CLEANUP wine_${name})
  ui_test_timeout(wine_${name}_down 60)
  set_property(GLOBAL APPEND PROPERTY wine_fixture_sessions "session ${desktop} ${directory}\n")
endfunction()

# run_in_wine_session(<test> <name>)
#
# Runs <test>, registered by target name so that ctest starts it through
# scripts/wine-run, in the session <name>.
function(run_in_wine_session test name)
  wine_session_directory(${name} directory)
  set_tests_properties(${test} PROPERTIES
    FIXTURES_REQUIRED wine_${name}
    RESOURCE_LOCK wine_${name})
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT WINE_SESSION=${directory})
endfunction()

if(BUILD_TESTING)
  # Every window inside one Wine desktop: showing and hiding a window waits
  # for no window manager, and Wine draws the frames as Windows does.
  wine_session(virtual_desktop virtual-desktop)
  # Each window managed by openbox, as on a user's desktop.
  wine_session(window_manager window-manager)
  # The tests that take minutes (label long), on a desktop of their own, so
  # that they run beside the others.
  wine_session(long_run virtual-desktop)
  set_tests_properties(wine_long_run_up wine_long_run_down PROPERTIES LABELS long)
endif()

# The same, for the scripts that use them without ctest
# (`scripts/wine-session directory|sessions BUILD`).
get_property(fixture_sessions GLOBAL PROPERTY wine_fixture_sessions)
list(JOIN fixture_sessions "" fixture_sessions)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-sessions
  CONTENT "directory ${wine_sessions_directory}\n${fixture_sessions}")
