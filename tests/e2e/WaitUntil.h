#pragma once
// Waiting for what another process does in its own time: polls until the
// condition holds.

#include <functional>

namespace e2e {

// True once `done` answers true; false if it still answers false after five
// seconds.
bool WaitUntil(const std::function<bool()>& done);

}  // namespace e2e
