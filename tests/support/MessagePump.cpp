#include "MessagePump.h"

#include <windows.h>

#include "Application.h"

namespace test {

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        ui::win::Application.ProcessMessages();
        if (done()) return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= static_cast<DWORD>(timeoutMs)) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void Settle(int ms) {
    PumpUntil([] { return false; }, ms);
}

}  // namespace test
