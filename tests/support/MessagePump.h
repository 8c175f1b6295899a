#pragma once
// Drives the application's message loop from a test, one step at a time.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace test {

// Handles messages until `done` holds. Fails, naming `what` it waited for,
// if `done` still does not hold after `timeoutMs` (scaled to this machine:
// TestTimeScale.h): use it in ASSERT_TRUE.
[[nodiscard]] testing::AssertionResult PumpUntil(const std::function<bool()>& done, std::string_view what,
                                                 int timeoutMs = 3000);
// Handles messages for a fixed while: only where there is no condition to
// wait for, as before a check that nothing more happens, or before taking
// figures. Scaled alike.
void Settle(int ms = 100);

}  // namespace test
