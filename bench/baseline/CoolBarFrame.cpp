#include "CoolBarFrame.h"

#include <commctrl.h>

#include <algorithm>

namespace baseline {
namespace {

constexpr wchar_t FrameClass[] = L"TFrame2";
constexpr DWORD ChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr int ComboDropDownLines = 8;
constexpr int ComboLeft = 11;
constexpr int ComboWidth = 124;

int scaledComboWidth = 0;  // one frame per process

// The rebar stretches the band's child to the band's end; the combo box
// keeps its own width.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == RBN_CHILDSIZE) {
        RECT& child = reinterpret_cast<NMREBARCHILDSIZE*>(lParam)->rcChild;
        child.right = std::min(child.right, child.left + scaledComboWidth);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterFrameClass(HINSTANCE instance) {
    WNDCLASSEXW frameClass{};
    frameClass.cbSize = sizeof(frameClass);
    frameClass.style = CS_DBLCLKS;
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    frameClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.lpszClassName = FrameClass;
    RegisterClassExW(&frameClass);
}

// The rebar paints its bands only; the strip below them gets the face colour.
LRESULT CALLBACK RebarBackground(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR) noexcept {
    if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(window, &client);
        // The system owns this brush, so it must not be deleted.
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

struct Bounds {
    int x, y, width, height;
};

HWND CreateChild(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, Bounds bounds, HWND parent,
                 HFONT font) {
    const HWND window = CreateWindowExW(exStyle, className, text, ChildStyle | style, bounds.x, bounds.y, bounds.width,
                                        bounds.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return window;
}

}  // namespace

HWND CreateCoolBarFrame(HWND parent, HFONT font, const DesignScale& scale) {
    RegisterFrameClass(GetModuleHandleW(nullptr));
    const HWND frame = CreateChild(WS_EX_CONTROLPARENT, FrameClass, L"", 0,
                                   {scale(135), scale(8), scale(139), scale(44)}, parent, font);

    const HWND rebar = CreateChild(WS_EX_CONTROLPARENT, REBARCLASSNAMEW, L"",
                                   RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE,
                                   {0, 0, scale(139), scale(33)}, frame, font);
    SetWindowSubclass(rebar, RebarBackground, 0, 0);

    // A drop-down combo box's window height includes its list.
    scaledComboWidth = scale(ComboWidth);
    const HWND combo =
        CreateChild(0, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL | CBS_DROPDOWN,
                    {scale(ComboLeft), 0, scaledComboWidth, scale(21) * (1 + ComboDropDownLines)}, rebar, font);
    // A combo box takes its text after creation, not from the window name.
    SetWindowTextW(combo, L"ComboBox1");

    REBARBANDINFOW band{};
    band.cbSize = sizeof(band);
    band.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_HEADERSIZE;
    band.fStyle = RBBS_BREAK;
    band.hwndChild = combo;
    // The rebar puts the child cxHeader past the band's left edge: where the combo box's own left edge is.
    band.cxHeader = scale(ComboLeft);
    band.cyMinChild = scale(21);
    band.cx = scale(133);
    SendMessageW(rebar, RB_INSERTBANDW, 0, reinterpret_cast<LPARAM>(&band));
    return frame;
}

}  // namespace baseline
