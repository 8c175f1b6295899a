/*
 * Builds the hidden main window with its log and cool-bar frame, and handles its messages from one
 * static state. CreateMainWindow fills that state after the window exists; messages arriving
 * earlier see it zeroed, which the handlers' null checks on the last focus allow for. Showing the
 * window then drives the remaining log lines through the window procedure. In instrumented builds,
 * the log and the paint handler also record start-up moments.
 */
#include "MainWindow.h"

#include "CoolBarFrame.h"
#include "DesignScale.h"
#include "PhaseProbe.h"
#include "WindowClass.h"

#define MAIN_WINDOW_CLASS L"TForm1"
#define MAIN_WINDOW_STYLE (WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS)
#define MAIN_WINDOW_EX_STYLE (WS_EX_CONTROLPARENT | WS_EX_APPWINDOW)

enum { LogLines = 3 }; /* OnCreate, OnShow, OnActivate */

/* One window per process: its state needs no allocation. */
static struct {
    HFONT font;
    HWND log;
    HWND lastFocus; /* restored when the window is activated again */
    BOOL activatedOnce;
} state;

/* LB_ADDSTRING returns the new line's zero-based index, so index 2 plus 1 equals LogLines and
   marks the third line. Failures return negative values and never match. */
static void Log(const wchar_t* line) {
    if (SendMessageW(state.log, LB_ADDSTRING, 0, (LPARAM)line) + 1 == LogLines) PHASE_MARK(PhaseLogComplete);
}

static void FocusFirstControl(HWND window) {
    HWND target = state.lastFocus;
    if (target == NULL || !IsChild(window, target) || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = GetNextDlgTabItem(window, NULL, FALSE);
    SetFocus(target != NULL ? target : window);
}

static LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SHOWWINDOW:
            if (wParam != FALSE && lParam == 0 && !IsWindowVisible(window)) Log(L"OnShow");
            break;
        case WM_ACTIVATE:
            /* The focus is saved while it still lies on a child; focus on the window itself leaves
               the earlier choice in place. */
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus != NULL && IsChild(window, focus)) state.lastFocus = focus;
            } else if (HIWORD(wParam) == 0) {
                FocusFirstControl(window);
                /* Logged after the focus is set, and once per process: later activations just
                   restore the focus. */
                if (!state.activatedOnce) Log(L"OnActivate");
                state.activatedOnce = TRUE;
            }
            return 0;
#ifdef PHASE_PROBE
        /* Breaks out to DefWindowProcW, which validates the window; without that, WM_PAINT would
           keep coming. */
        case WM_PAINT: PHASE_MARK(PhaseFirstPaint); break;
#endif
        case WM_DESTROY:
            DeleteObject(state.font);
            PostQuitMessage(0);
            return 0;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

static HFONT CreateTahoma(int dpi) {
    LOGFONTW font = {0};
    font.lfHeight = Scaled(-11, dpi);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpyW(font.lfFaceName, L"Tahoma");
    return CreateFontIndirectW(&font);
}

HWND CreateMainWindow(void) {
    const HINSTANCE instance = GetModuleHandleW(NULL);
    const int dpi = ScreenDpi();
    RegisterWindowClass(MAIN_WINDOW_CLASS, MainWindowProc, LoadIconW(instance, L"MAINICON"));

    /* At 192 dpi the client area becomes 562 by 222 pixels, before borders and caption are added. */
    RECT outer = {0, 0, Scaled(281, dpi), Scaled(111, dpi)};
    AdjustWindowRectEx(&outer, MAIN_WINDOW_STYLE, FALSE, MAIN_WINDOW_EX_STYLE);
    const HWND window =
        CreateWindowExW(MAIN_WINDOW_EX_STYLE, MAIN_WINDOW_CLASS, L"Form1", MAIN_WINDOW_STYLE, CW_USEDEFAULT,
                        CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, NULL, NULL, instance, NULL);
    state.font = CreateTahoma(dpi);
    SendMessageW(window, WM_SETFONT, (WPARAM)state.font, TRUE);

    /* Created in tab order: the frame first, then the log. */
    CreateCoolBarFrame(window, state.font, dpi);
    /* Without LBS_SORT, lines stay in the order they are added. LBS_NOINTEGRALHEIGHT keeps the
       exact height instead of trimming it to whole rows. */
    state.log = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL |
                                    LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                Scaled(8, dpi), Scaled(8, dpi), Scaled(121, dpi), Scaled(97, dpi), window, NULL,
                                instance, NULL);
    SendMessageW(state.log, WM_SETFONT, (WPARAM)state.font, TRUE);

    /* Needs state.log, so it comes after the list box is created. */
    Log(L"OnCreate");
    return window;
}
