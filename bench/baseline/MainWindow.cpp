/*
 * Builds a hidden top-level window with a cool-bar frame and a list-box log, and handles its
 * activation, focus and shutdown. CreateMainWindow attaches a heap-allocated state to the window,
 * which the window procedure reads back for each message. Messages sent while CreateWindowExW runs
 * find a null state, so their handling must not touch it. The log gets OnCreate during
 * construction; OnShow and OnActivate follow once the caller shows the window. WM_DESTROY frees
 * the state and ends the message loop.
 */
#include "MainWindow.h"

#include "CoolBarFrame.h"
#include "DesignScale.h"

namespace baseline {
namespace {

constexpr wchar_t MainWindowClass[] = L"TForm1";
// Leaves out WS_VISIBLE: a window shown during CreateWindowExW would get WM_SHOWWINDOW before its
// state is attached.
constexpr DWORD MainWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD MainWindowExStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;

struct MainWindowState {
    HFONT font = nullptr;
    HWND log = nullptr;
    HWND lastFocus = nullptr;  // restored when the window is activated again
    bool activatedOnce = false;
};

MainWindowState* StateOf(HWND window) {
    return reinterpret_cast<MainWindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Log(const MainWindowState& state, const wchar_t* line) {
    SendMessageW(state.log, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
}

// The remembered control may have been destroyed, hidden or disabled since, so it is checked
// before use. Otherwise the first tab stop is taken, and the window itself if there is none.
void FocusFirstControl(HWND window, const MainWindowState& state) {
    HWND target = state.lastFocus;
    if (target == nullptr || !IsChild(window, target) || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = GetNextDlgTabItem(window, nullptr, FALSE);
    SetFocus(target != nullptr ? target : window);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    MainWindowState* state = StateOf(window);
    switch (message) {
        case WM_SHOWWINDOW:
            // A zero lParam means a ShowWindow call caused the message. It arrives before the
            // window turns visible, so showing a visible window again logs nothing.
            if (wParam != FALSE && lParam == 0 && !IsWindowVisible(window)) Log(*state, L"OnShow");
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != nullptr && IsChild(window, focus)) state->lastFocus = focus;
            } else if (HIWORD(wParam) == 0) {
                FocusFirstControl(window, *state);
                if (!state->activatedOnce) Log(*state, L"OnActivate");
                state->activatedOnce = true;
            }
            // DefWindowProcW would move the focus to the window itself, undoing FocusFirstControl.
            return 0;
        case WM_DESTROY:
            DeleteObject(state->font);
            delete state;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            PostQuitMessage(0);
            return 0;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = MainWindowClass;
    RegisterClassExW(&windowClass);
}

HFONT CreateTahoma(const DesignScale& scale) {
    LOGFONTW font{};
    // A negative height asks for character height without internal leading: -11 at 96 dpi, -22 at
    // 192.
    font.lfHeight = scale(-11);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpyW(font.lfFaceName, L"Tahoma");
    return CreateFontIndirectW(&font);
}

}  // namespace

HWND CreateMainWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const DesignScale scale = DesignScale::OfScreen();
    RegisterMainWindowClass(instance);

    // This is the client area; the frame and caption are added around it, which makes left and top
    // negative, hence the subtractions below.
    RECT outer{0, 0, scale(281), scale(111)};
    AdjustWindowRectEx(&outer, MainWindowStyle, FALSE, MainWindowExStyle);
    const HWND window =
        CreateWindowExW(MainWindowExStyle, MainWindowClass, L"Form1", MainWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                        outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    auto* state = new MainWindowState;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    state->font = CreateTahoma(scale);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), TRUE);

    // Created in tab order: the frame first, then the log.
    CreateCoolBarFrame(window, state->font, scale);
    state->log = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                 WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL |
                                     LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                 scale(8), scale(8), scale(121), scale(97), window, nullptr, instance, nullptr);
    SendMessageW(state->log, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), TRUE);

    Log(*state, L"OnCreate");
    return window;
}

}  // namespace baseline
