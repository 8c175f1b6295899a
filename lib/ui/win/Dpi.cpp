/*
 * Answers DPI and window-size questions through user32 functions looked up by name at run time,
 * and falls back to older calls where user32 lacks them.
 */
#include "Dpi.h"

namespace ui::win {
namespace {

template <class Function>
Function User32(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

UINT SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : DefaultScreenDpi;
}

UINT DpiForWindow(HWND window) {
    using TGetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up once, at the first call; a null result is kept too, so later calls go straight to
    // the system DPI.
    static const auto getDpiForWindow = User32<TGetDpiForWindowFn>("GetDpiForWindow");
    const UINT dpi = getDpiForWindow != nullptr ? getDpiForWindow(window) : 0;
    return dpi != 0 ? dpi : SystemDpi();
}

SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, UINT dpi) {
    using TAdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32<TAdjustForDpiFn>("AdjustWindowRectExForDpi");
    RECT bounds{0, 0, client.cx, client.cy};
    if (adjustForDpi != nullptr)
        adjustForDpi(&bounds, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&bounds, style, FALSE, exStyle);
    // The rectangle grows outward from (0, 0), so left and top can be negative: a 100-pixel width
    // with 8-pixel borders runs from -8 to 108, which gives 116.
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

}  // namespace ui::win
