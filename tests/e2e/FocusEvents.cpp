/*
 * Collects the focus events of one process through a system hook. The hook's callback gets no
 * object of its own, so a static pointer leads it to the one watcher.
 */
#include "FocusEvents.h"

#include <stdexcept>
#include <string>

namespace e2e {

FocusEvents::FocusEvents(DWORD processId) {
    if (watching_ != nullptr) throw std::logic_error("another FocusEvents is watching");
    hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &FocusEvents::Record, processId, 0,
                            WINEVENT_OUTOFCONTEXT);
    if (hook_ == nullptr)
        throw std::runtime_error("cannot watch the focus events: error " + std::to_string(GetLastError()));
    watching_ = this;
}

FocusEvents::~FocusEvents() {
    UnhookWinEvent(hook_);
    watching_ = nullptr;
}

std::vector<HWND> FocusEvents::Take() {
    // Out-of-context events arrive through this thread's message queue.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    // The swap leaves the collected list empty, so the next call returns only later events.
    std::vector<HWND> taken;
    taken.swap(focused_);
    return taken;
}

void CALLBACK FocusEvents::Record(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) noexcept {
    // Focus events also come for items inside a window; only those for the window itself count.
    if (watching_ != nullptr && object == OBJID_CLIENT) watching_->focused_.push_back(window);
}

}  // namespace e2e
