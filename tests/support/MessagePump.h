#pragma once
// Drives the application's message loop from a test, one step at a time.

#include <functional>

namespace test {

// Handles messages until `done` holds or the time is up; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000);
// Handles messages for a short while, so that posted and X events settle.
void Settle(int ms = 100);

}  // namespace test
