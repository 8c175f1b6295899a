/*
 * Polls a condition every 20 ms against a steady-clock deadline and reports the outcome as a gtest
 * result.
 */
#include "WaitUntil.h"

#include <chrono>
#include <thread>

#include "TestTimeScale.h"

namespace e2e {

testing::AssertionResult WaitUntil(const std::function<bool()>& done, std::string_view what) {
    const auto timeout = tools::Scaled(std::chrono::seconds(5));
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Since the condition comes before the clock, it is tried at least once.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return testing::AssertionFailure() << "waited " << timeout.count() / 1000 << " s in vain for " << what;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return testing::AssertionSuccess();
}

}  // namespace e2e
