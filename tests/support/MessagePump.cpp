#include "MessagePump.h"

#include <windows.h>

#include <chrono>
#include <string>

#include "Application.h"
#include "TestTimeScale.h"

namespace test {
namespace {

// Handles messages until `done` holds or `timeoutMs`, scaled to this
// machine, has passed; returns `done()`.
bool Pump(const std::function<bool()>& done, int timeoutMs) {
    const auto timeout = static_cast<DWORD>(tools::Scaled(std::chrono::milliseconds(timeoutMs)).count());
    const DWORD start = GetTickCount();
    for (;;) {
        ui::win::Application.ProcessMessages();
        if (done()) return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeout) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

}  // namespace

testing::AssertionResult PumpUntil(const std::function<bool()>& done, std::string_view what, int timeoutMs) {
    if (Pump(done, timeoutMs)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << tools::Scaled(std::chrono::milliseconds(timeoutMs)).count()
                                       << " ms in vain for " << what;
}

void Settle(int ms) {
    Pump([] { return false; }, ms);
}

}  // namespace test
