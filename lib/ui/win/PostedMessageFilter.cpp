#include "PostedMessageFilter.h"

#include <windows.h>

#include <commctrl.h>

#include <iterator>

#include "Dpi.h"
#include "OSError.h"

namespace ui::win {
namespace {

constexpr UINT RebarGetBandInfoOld = WM_USER + 5;  // the first rebar's RB_GETBANDINFO, still answered

bool HasClass(HWND window, const wchar_t* className) {
    wchar_t name[32];
    return GetClassNameW(window, name, static_cast<int>(std::size(name))) > 0 && lstrcmpiW(name, className) == 0;
}

// Messages to our windows whose parameter is a pointer that the library or
// the window's own procedure reads or writes. PostMessage refuses most of the
// system's below WM_USER itself (WM_SETTEXT, WM_WINDOWPOSCHANGING,
// LB_ADDSTRING, EM_GETLINE...), but not these: WM_NOTIFY and WM_DPICHANGED,
// read by the library; WM_GETTITLEBARINFOEX, filled by DefWindowProc;
// CB_GETCOMBOBOXINFO; EM_SETWORDBREAKPROC, whose procedure the edit part
// calls on a double click; and from WM_USER up, where a number's meaning
// depends on the window class, the pointer messages of the edit, the combo
// box and the rebar. Posted with a null or unreadable pointer, most of them
// ended the program under Wine. The library's other reads, WM_NCCREATE and
// WM_WINDOWPOSCHANGED, are listed too, so that they do not rest on the
// poster's PostMessage.
bool OnlyEverSent(const MSG& message) {
    switch (message.message) {
        case WM_NCCREATE:
        case WM_WINDOWPOSCHANGED:
        case WM_NOTIFY:
        case WM_DPICHANGED:
        case WM_GETTITLEBARINFOEX:
        case CB_GETCOMBOBOXINFO:
        case EM_SETWORDBREAKPROC: return true;
        case EM_SETCUEBANNER:
        case EM_GETCUEBANNER:
        case EM_SHOWBALLOONTIP: return HasClass(message.hwnd, WC_EDITW);
        case CB_SETCUEBANNER:
        case CB_GETCUEBANNER: return HasClass(message.hwnd, WC_COMBOBOXW);
        case RB_INSERTBANDA:
        case RB_INSERTBANDW:
        case RB_SETBANDINFOA:
        case RB_SETBANDINFOW:
        case RB_GETBANDINFOA:
        case RB_GETBANDINFOW:
        case RebarGetBandInfoOld:
        case RB_GETBARINFO:
        case RB_SETBARINFO:
        case RB_HITTEST:
        case RB_GETRECT:
        case RB_SIZETORECT:
        case RB_GETBANDBORDERS:
        case RB_GETBANDMARGINS:
        case RB_GETCOLORSCHEME:
        case RB_SETCOLORSCHEME:
        case RB_GETDROPTARGET:
        case RB_SETWINDOWTHEME: return HasClass(message.hwnd, REBARCLASSNAMEW);
        default: return false;
    }
}

LRESULT CALLBACK GetMessageHook(int code, WPARAM removal, LPARAM lParam) {
    if (code == HC_ACTION) {
        MSG& message = *reinterpret_cast<MSG*>(lParam);
        if (OnlyEverSent(message)) {
            message.message = WM_NULL;
            message.wParam = 0;
            message.lParam = 0;
        }
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}

}  // namespace

void DiscardPostedPointerMessages() {
    if (SetWindowsHookExW(WH_GETMESSAGE, &GetMessageHook, nullptr, GetCurrentThreadId()) == nullptr)
        throw EOSError("SetWindowsHookEx WH_GETMESSAGE");
}

}  // namespace ui::win
