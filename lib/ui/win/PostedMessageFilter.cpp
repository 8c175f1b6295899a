#include "PostedMessageFilter.h"

#include <windows.h>

#include <commctrl.h>

#include <iterator>

#include "Dpi.h"
#include "ExceptionBoundary.h"
#include "OSError.h"

namespace ui::win {
namespace {

constexpr UINT RebarGetBandInfoOld = WM_USER + 5;  // the first rebar's RB_GETBANDINFO, still answered
constexpr UINT SystemTimerMessage = 0x0118;        // WM_SYSTIMER: the system's own timers, such as the caret's

bool HasClass(HWND window, const wchar_t* className) {
    wchar_t name[32];
    return GetClassNameW(window, name, static_cast<int>(std::size(name))) > 0 && lstrcmpiW(name, className) == 0;
}

// Messages to our windows whose parameter is a pointer that the library or
// the window's own procedure reads or writes, or that tell a window it is
// being created or destroyed. PostMessage refuses most of the system's below
// WM_USER itself (WM_SETTEXT, WM_WINDOWPOSCHANGING, LB_ADDSTRING,
// EM_GETLINE...), but not these: WM_DESTROY, after which a system control
// frees its state (a posted WM_DESTROY emptied the list box for good), and
// WM_NCDESTROY, after which a control of ours lets go of its window (the
// combo box then no longer showed what the user typed); WM_ACTIVATE, which
// the system sends as the activation changes (posted as active, it made a
// hidden window of the thread, COM's or the application's, the active one
// with the focus, so that what the user typed went nowhere); WM_ENABLE,
// which only EnableWindow sends, after which a combo box enables or disables
// its edit part for real (posted with wParam 0, it left the edit part
// disabled and without the focus); WM_SETREDRAW, which a program sends to its
// own windows (posted with 0, it hid a window from the system; with any other
// value, it marked a hidden one, such as the application window, visible);
// WM_SETFONT and CB_SETITEMHEIGHT, which a program sends to its own controls
// (posted, they resized the combo box's edit part, down to no height at all,
// for good); WM_NOTIFY and WM_DPICHANGED, read by the library;
// WM_IME_REQUEST, which the system and the IME send with a structure to fill
// (the edit part answers IMR_QUERYCHARPOSITION); CB_GETCOMBOBOXINFO, which
// Wine 10 refuses to post and Wine 8 posts; EM_SETWORDBREAKPROC, whose
// procedure the edit part calls on a double click; and from WM_USER up,
// where a number's meaning depends on the window class, the pointer messages
// of the edit, the combo box and the rebar. Posted with a null or unreadable
// pointer, most of them ended the program under Wine. Some neither Wine
// answers, and they are here for Windows, whose procedures read or write
// through the pointer: WM_GETTITLEBARINFOEX (DefWindowProc), WM_IME_CONTROL
// (the IME's window), the edit's EM_SHOWBALLOONTIP, the combo box's cue
// banner, and the rebar's band margins, colour scheme, drop target and
// window theme. WM_CREATE, after which a system control builds its state,
// and the library's other reads, WM_NCCREATE and WM_WINDOWPOSCHANGED, both
// Wines' PostMessage refuses, as Windows's does; they are listed too, since
// Wine checks in the poster's own process, which a hostile one can skip.
bool OnlyEverSent(const MSG& message) {
    switch (message.message) {
        case WM_CREATE:
        case WM_DESTROY:
        case WM_ACTIVATE:
        case WM_NCCREATE:
        case WM_NCDESTROY:
        case WM_ENABLE:
        case WM_SETREDRAW:
        case WM_SETFONT:
        case WM_WINDOWPOSCHANGED:
        case WM_NOTIFY:
        case WM_DPICHANGED:
        case WM_GETTITLEBARINFOEX:
        case WM_IME_CONTROL:
        case WM_IME_REQUEST:
        case CB_GETCOMBOBOXINFO:
        case EM_SETWORDBREAKPROC: return true;
        case EM_SETCUEBANNER:
        case EM_GETCUEBANNER:
        case EM_SHOWBALLOONTIP:
        // Not a pointer, but a left margin that is negative as a 16-bit
        // number (0x9000) makes Wine's edit loop forever once a character is
        // typed; the library sets no margins.
        case EM_SETMARGINS: return HasClass(message.hwnd, WC_EDITW);
        case CB_SETITEMHEIGHT:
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

// A mouse message of the non-client area carries the part of the window
// under the cursor, which the system took from the window's own hit test.
// One that names another part was made up: posted by another process, a
// press on a child's caption moved the child within its parent, a double
// click maximized it over the form (a child's WS_TABSTOP is the maximize
// box's bit), and presses on the window menu's icon of several windows left
// the form's window menu drawn on the screen.
bool HitsAnotherPart(const MSG& message) {
    if (message.message < WM_NCMOUSEMOVE || message.message > WM_NCXBUTTONDBLCLK) return false;
    const LRESULT part = SendMessageW(message.hwnd, WM_NCHITTEST, 0, MAKELPARAM(message.pt.x, message.pt.y));
    return static_cast<WPARAM>(part) != message.wParam;
}

// A timer message carries the procedure of a timer set with one, and
// DispatchMessage calls it. Windows checks it against the thread's timers;
// Wine does not, so a posted one would make the program call any address.
// Neither the library nor the system's controls in this thread set a timer
// with a procedure: their timers come to the window procedure, with none.
bool NamesATimerProcedure(const MSG& message) {
    return (message.message == WM_TIMER || message.message == SystemTimerMessage) && message.lParam != 0;
}

// The window of the thread's COM apartment. The program uses no COM: the
// system's IME support starts it when a window of the thread is activated,
// and the IME stays, for typing in the edit controls. COM posts WM_USER (a
// call to run) to this window, with a pointer, from the process's own
// threads, only for a call into an object this thread handed out to another
// apartment; WM_USER + 1 (an object to host) it sends, and this hook never
// sees a sent message. Nothing in this thread hands an object out, so
// dropping them drops nothing legitimate.
bool ForTheComApartment(const MSG& message) {
    return (message.message == WM_USER || message.message == WM_USER + 1) &&
           HasClass(message.hwnd, L"OleMainThreadWndClass");
}

LRESULT CALLBACK GetMessageHook(int code, WPARAM removal, LPARAM lParam) noexcept {
    LRESULT result = 0;
    CallGuarded([&] {
        if (code == HC_ACTION) {
            MSG& message = *reinterpret_cast<MSG*>(lParam);
            if (OnlyEverSent(message) || HitsAnotherPart(message) || NamesATimerProcedure(message) ||
                ForTheComApartment(message)) {
                message.message = WM_NULL;
                message.wParam = 0;
                message.lParam = 0;
            }
        }
        result = CallNextHookEx(nullptr, code, removal, lParam);
    });
    return result;
}

}  // namespace

void DiscardForgedPostedMessages() {
    if (SetWindowsHookExW(WH_GETMESSAGE, &GetMessageHook, nullptr, GetCurrentThreadId()) == nullptr)
        throw EOSError("SetWindowsHookEx WH_GETMESSAGE");
}

}  // namespace ui::win
