#include "WindowQueries.h"

#include <algorithm>
#include <stdexcept>

#include "TestTimeScale.h"

namespace tools {
namespace {

constexpr std::chrono::milliseconds AnswerTimeout(5000);

LRESULT SendOrThrow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    // Not SMTO_ABORTIFHUNG: on a slow machine a thread busy for 5 s, as at
    // its start, counts as hung and fails the query at once.
    const auto timeout = static_cast<UINT>(Scaled(AnswerTimeout).count());
    // A return of 0 means the call failed or timed out. The window's own answer comes back in
    // result, so an answer of 0 is still a success.
    if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, timeout, &result) == 0)
        throw std::runtime_error("window " + std::to_string(reinterpret_cast<UINT_PTR>(window)) +
                                 " did not answer message " + std::to_string(message) + " within " +
                                 std::to_string(timeout / 1000) + " s");
    return static_cast<LRESULT>(result);
}

struct WindowsOfProcess {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectIfOfProcess(HWND window, LPARAM context) noexcept {
    auto& search = *reinterpret_cast<WindowsOfProcess*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId) search.found.push_back(window);
    // TRUE keeps the enumeration going, so a process with several top-level windows gets them all
    // listed.
    return TRUE;
}

}  // namespace

std::wstring ClassNameOf(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, static_cast<int>(std::size(name)));
    // GetClassNameW returns 0 on failure, which gives an empty name.
    return std::wstring(name, length > 0 ? length : 0);
}

bool HasClass(HWND window, std::wstring_view className) {
    const std::wstring actual = ClassNameOf(window);
    // Both lengths are passed, so className needs no terminating null; TRUE ignores case.
    return CompareStringOrdinal(actual.data(), static_cast<int>(actual.size()), className.data(),
                                static_cast<int>(className.size()), TRUE) == CSTR_EQUAL;
}

HWND ChildOfClass(HWND parent, std::wstring_view className) {
    // Each search starts after the child found last; a null start means the first child.
    for (HWND child = FindWindowExW(parent, nullptr, nullptr, nullptr); child != nullptr;
         child = FindWindowExW(parent, child, nullptr, nullptr))
        if (HasClass(child, className)) return child;
    return nullptr;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    WindowsOfProcess search{processId, {}};
    EnumWindows(CollectIfOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring TextOf(HWND window) {
    const auto length = static_cast<size_t>(SendOrThrow(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const auto copied =
        static_cast<size_t>(SendOrThrow(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    // The text can change between the two messages, and the reported length may exceed what is
    // copied. With a length of 5 and 3 characters copied, the result has 3, without trailing
    // nulls.
    text.resize(std::min(copied, length));
    return text;
}

std::vector<std::wstring> ListBoxLines(HWND listBox) {
    const LRESULT count = SendOrThrow(listBox, LB_GETCOUNT, 0, 0);
    if (count == LB_ERR) throw std::runtime_error("LB_GETCOUNT failed");
    std::vector<std::wstring> lines;
    for (LRESULT index = 0; index < count; ++index) {
        const LRESULT length = SendOrThrow(listBox, LB_GETTEXTLEN, index, 0);
        if (length == LB_ERR) throw std::runtime_error("LB_GETTEXTLEN failed");
        std::wstring line(static_cast<size_t>(length) + 1, L'\0');
        // LB_GETTEXT takes no buffer size, so the line must already have room for the text and its
        // null.
        const LRESULT copied = SendOrThrow(listBox, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line.data()));
        if (copied == LB_ERR) throw std::runtime_error("LB_GETTEXT failed");
        line.resize(static_cast<size_t>(copied));
        lines.push_back(std::move(line));
    }
    return lines;
}

LRESULT Query(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendOrThrow(window, message, wParam, lParam);
}

RECT RectInClientOf(HWND window, HWND parent) {
    RECT rect{};
    GetWindowRect(window, &rect);
    // Treats the rectangle as two points and maps them from the screen, which the null window
    // stands for. With the parent's client area starting at (100, 50), a corner at (110, 70)
    // becomes (10, 20).
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

UINT DpiOfWindow(HWND window) {
    // Newer than the headers' Windows version: looked up at run time.
    using TGetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<TGetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return getDpiForWindow != nullptr ? getDpiForWindow(window) : 0;
}

}  // namespace tools
