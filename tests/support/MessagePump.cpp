/*
 * Runs the application's message handling until a condition holds or a scaled time limit passes;
 * PumpUntil reports the outcome, Settle discards it.
 */
#include "MessagePump.h"

#include <windows.h>

#include <chrono>
#include <string>

#include "Application.h"
#include "TestTimeScale.h"

namespace test {
namespace {

// Handles messages until `done` holds or `timeout` has passed; returns `done()`.
bool Pump(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const DWORD start = GetTickCount();
    for (;;) {
        ui::win::Application.ProcessMessages();
        if (done()) return true;
        // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeout.count()) return false;
        // Wakes on new input or after 10 ms, so a condition that changes without a message is
        // noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

}  // namespace

testing::AssertionResult PumpUntil(const std::function<bool()>& done, std::string_view what, int timeoutMs) {
    const auto timeout = tools::Scaled(std::chrono::milliseconds(timeoutMs));
    if (Pump(done, timeout)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << timeout.count() << " ms in vain for " << what;
}

void Settle(int ms) {
    Pump([] { return false; }, tools::Scaled(std::chrono::milliseconds(ms)));
}

}  // namespace test
