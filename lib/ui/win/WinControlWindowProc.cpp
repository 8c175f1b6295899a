// How a window's messages reach its control: every window of ours goes
// through StaticWndProc, then the class's WndProc, then DefaultHandler. A
// control of a system class subclasses the system's window.
#include "WinControl.h"

#include "ExceptionBoundary.h"

namespace ui::win {

// The control of each window is in the window's user data: read in-process,
// where a window property would cost a round trip to the window server on
// every message. The system's controls keep their own state elsewhere; a
// window that is not ours may use its user data for anything.
TWinControl* TWinControl::FromHandle(HWND window) {
    if (window == nullptr || GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&StaticWndProc))
        return nullptr;
    return reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TWinControl::Attach(HWND window, WNDPROC defaultProc) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    handle_ = window;
    defaultProc_ = defaultProc;
}

void TWinControl::Subclass(HWND window) {
    const auto systemProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StaticWndProc)));
    Attach(window, systemProc);
    subclassed_ = true;
}

void TWinControl::Detach() {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    if (subclassed_) SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(defaultProc_));
    subclassed_ = false;
    handle_ = nullptr;
    HandleDestroyed();
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGED) {
        const LRESULT result = DefaultHandler(message, wParam, lParam);
        const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        if ((position->flags & (SWP_NOSIZE | SWP_NOMOVE)) != (SWP_NOSIZE | SWP_NOMOVE)) TrackWindowBounds();
        if ((position->flags & SWP_NOSIZE) == 0) AlignControls();
        return result;
    }
    if (TWinControl* child = NotifyingChild(message, lParam))
        return child->NotificationFromParent(message, wParam, lParam);
    return DefaultHandler(message, wParam, lParam);
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(defaultProc_, handle_, message, wParam, lParam);
}

// The whole body is guarded: an error must not leave a procedure that the
// system called. The run-time cannot unwind through the system's frames, and
// the program would end there rather than in the application's handler.
LRESULT CALLBACK TWinControl::StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    LRESULT result = 0;
    CallGuarded([&] {
        TWinControl* control = FromHandle(window);
        if (control == nullptr && message == WM_NCCREATE) {
            control = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            control->Attach(window, DefWindowProcW);
        }
        if (control == nullptr) {
            result = DefWindowProcW(window, message, wParam, lParam);
        } else if (message == WM_NCDESTROY) {
            result = control->DefaultHandler(message, wParam, lParam);
            control->Detach();
        } else {
            result = control->WndProc(message, wParam, lParam);
        }
    });
    return result;
}

}  // namespace ui::win
