#pragma once
// Waiting for what another process does in its own time: polls until the
// condition holds.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace e2e {

// Success once `done` answers true; a failure naming `what` it waited for if
// `done` still answers false after five seconds. Use it in ASSERT_TRUE.
[[nodiscard]] testing::AssertionResult WaitUntil(const std::function<bool()>& done, std::string_view what);

}  // namespace e2e
