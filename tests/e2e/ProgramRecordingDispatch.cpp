// The program with a hook that records every message the thread's loops take
// from the queue to dispatch, and a main form that says, asked from outside,
// how many times one came (DispatchedMessages.h). The system calls a thread's
// hooks of a kind newest first, and this one is set before the library's
// posted-message filter: it sees each message as the filter left it. So a
// test can see that the filter dropped a message that does nothing visible
// under Wine. Everything else is the program's: its units, its descriptions
// and the entry's four calls.

#include <map>
#include <tuple>

#include "DispatchedMessages.h"
#include "Unit1.h"
#include "VariantEntry.h"

namespace {

using MessageKey = std::tuple<HWND, UINT, WPARAM, LPARAM>;

std::map<MessageKey, LRESULT>& TimesDispatched() {
    static std::map<MessageKey, LRESULT> times;
    return times;
}

LRESULT CALLBACK RecordDispatched(int code, WPARAM removal, LPARAM lParam) noexcept {
    if (code == HC_ACTION && removal == PM_REMOVE) {
        const MSG& message = *reinterpret_cast<const MSG*>(lParam);
        ++TimesDispatched()[{message.hwnd, message.message, message.wParam, message.lParam}];
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}

// Without a class of its own, the library takes it for a TForm1: it reads the
// same description and makes the same window.
class TFormRecordingDispatch : public TForm1 {
public:
    using TForm1::TForm1;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COPYDATA) {
            const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (data.dwData == e2e::DispatchedMessage::Question && data.cbData == sizeof(e2e::DispatchedMessage)) {
                const auto& asked = *static_cast<const e2e::DispatchedMessage*>(data.lpData);
                const auto found = TimesDispatched().find({asked.window, asked.message, asked.wParam, asked.lParam});
                return found != TimesDispatched().end() ? found->second : 0;
            }
        }
        return TForm1::WndProc(message, wParam, lParam);
    }
};

}  // namespace

int main() {
    if (SetWindowsHookExW(WH_GETMESSAGE, &RecordDispatched, nullptr, GetCurrentThreadId()) == nullptr) return 1;
    return e2e::RunWithMainForm<TFormRecordingDispatch>();
}
