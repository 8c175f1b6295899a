/*
 * Creates a form and its list boxes with plain Win32 calls. The constructor registers the window
 * class, makes one font that the windows share, creates the form, and then adds the list boxes as
 * its children at the bounds GridCellOf gives. FormStyle lacks WS_VISIBLE, so the form is created
 * hidden. The destructor takes down the windows before the font they use.
 */
#include "DirectGridWindow.h"

#include <stdexcept>

#include "ListBoxGrid.h"

namespace bench {
namespace {

constexpr wchar_t FormClass[] = L"DirectGridForm";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD FormExStyle = WS_EX_CONTROLPARENT;
constexpr DWORD ListBoxStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL |
                               LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

void RegisterFormClass() {
    // The initialiser of a local static runs once, so later windows reuse the registration; a
    // failure is remembered as well and throws on each later call.
    static const bool registered = [] {
        WNDCLASSEXW formClass{};
        formClass.cbSize = sizeof(formClass);
        formClass.style = CS_DBLCLKS;
        formClass.lpfnWndProc = DefWindowProcW;
        formClass.hInstance = GetModuleHandleW(nullptr);
        formClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        // A system colour index stands in for a brush once 1 is added, which keeps index 0
        // distinct from a null brush.
        formClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        formClass.lpszClassName = FormClass;
        return RegisterClassExW(&formClass) != 0;
    }();
    if (!registered) throw std::runtime_error("cannot register the direct form's class");
}

HFONT CreateTahoma() {
    LOGFONTW font{};
    // Negative asks for a character height of 11 pixels; a positive value would mean the cell
    // height.
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpyW(font.lfFaceName, L"Tahoma");
    return CreateFontIndirectW(&font);
}

}  // namespace

DirectGridWindow::DirectGridWindow(int listBoxCount) {
    RegisterFormClass();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    font_ = CreateTahoma();
    // The rectangle starts as the client area and grows by caption and borders. Its left and top
    // become negative, so the window's size is the difference of opposite edges.
    RECT outer{0, 0, GridClientWidth, GridClientHeight};
    AdjustWindowRectEx(&outer, FormStyle, FALSE, FormExStyle);
    form_ = CreateWindowExW(FormExStyle, FormClass, L"Generated", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    if (form_ == nullptr) throw std::runtime_error("cannot create the direct form");
    SendMessageW(form_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    listBoxes_.reserve(listBoxCount);
    for (int i = 0; i < listBoxCount; ++i) {
        const GridCell cell = GridCellOf(i);
        const HWND listBox = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"", ListBoxStyle, cell.left, cell.top,
                                             cell.width, cell.height, form_, nullptr, instance, nullptr);
        if (listBox == nullptr) throw std::runtime_error("cannot create list box " + std::to_string(i + 1));
        SendMessageW(listBox, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
        listBoxes_.push_back(listBox);
    }
}

DirectGridWindow::~DirectGridWindow() {
    // Destroying the form also destroys its children, so the handles in listBoxes_ need no call of
    // their own.
    DestroyWindow(form_);
    DeleteObject(font_);
}

}  // namespace bench
