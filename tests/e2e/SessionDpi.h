#pragma once
// The DPI of the Wine session the tests run in: scripts/wine-session sets it
// before the session's server starts, so that every program of the session,
// these tests and the program alike, gets it as its system, monitor and
// window DPI, and names it in the environment (WINE_SESSION_DPI). 96, the
// stored sizes', unless the session was started anew at another
// (tests/e2e/at-each-dpi).

namespace e2e {

// The DPI the session was set to, as it says, not as Wine reports it: a
// test compares what Wine gives with it. Throws std::runtime_error if the
// environment names none, or not a whole number.
int SessionDpi();

}  // namespace e2e
