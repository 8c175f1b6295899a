#include "TargetWindows.h"

#include <chrono>
#include <cstdio>
#include <iterator>
#include <optional>

#include "TestTimeScale.h"
#include "ThreadWindows.h"
#include "WindowQueries.h"

namespace e2e {
namespace {

std::string Describe(HWND window) {
    char handle[32];
    std::snprintf(handle, sizeof(handle), " %p", static_cast<void*>(window));
    return Narrow(tools::ClassNameOf(window)) + handle;
}

// Were one missing, the test would post to fewer windows than it claims;
// were one there that no entry explains, it would post to a window it knows
// nothing of. Each entry stands for one window.
struct ExpectedWindow {
    const wchar_t* windowClass;
    const char* what;
    std::optional<Wine> onlyUnder;  // nothing: under both Wines
};
constexpr ExpectedWindow ExpectedWindows[] = {
    {L"TApplication", "the hidden application window", {}},
    {L"TForm1", "the form", {}},
    {L"ListBox", "the event log", {}},
    {L"TFrame2", "the frame", {}},
    {L"ReBarWindow32", "the rebar", {}},
    {L"ComboBox", "the combo box", {}},
    {L"Edit", "the combo box's edit part", {}},
    {L"ComboLBox", "the combo box's drop-down list", {}},
    {L"OleMainThreadWndClass", "COM's message-only apartment window, which the IME support makes", {}},
    {L"IME", "the thread's IME window", {}},
    // Wine 10's imm32 is an IME of its own, which makes its hidden window,
    // owned by the thread's IME window, when a window of the thread first
    // takes the focus. Wine 8's IME is its X11 driver's, which makes one only
    // once an input context is opened (ImmSetOpenStatus): the program opens
    // none.
    {L"Wine IME", "the window of Wine's own IME", Wine::V10},
};

bool ExpectedUnder(const ExpectedWindow& expected, Wine wine) {
    return !expected.onlyUnder || *expected.onlyUnder == wine;
}

// The expected windows the thread lacks, and its windows that no entry explains.
struct WindowsFound {
    std::string missing;
    std::string unexplained;
};

WindowsFound Compare(const std::vector<HWND>& windows, Wine wine) {
    std::vector<bool> matched(std::size(ExpectedWindows), false);
    WindowsFound found;
    for (const HWND window : windows) {
        size_t entry = 0;
        while (entry < std::size(ExpectedWindows) && (matched[entry] || !ExpectedUnder(ExpectedWindows[entry], wine) ||
                                                      !tools::HasClass(window, ExpectedWindows[entry].windowClass)))
            ++entry;
        if (entry < std::size(ExpectedWindows))
            matched[entry] = true;
        else
            found.unexplained += "\n  " + Describe(window);
    }
    for (size_t entry = 0; entry < std::size(ExpectedWindows); ++entry)
        if (!matched[entry] && ExpectedUnder(ExpectedWindows[entry], wine))
            found.missing += "\n  " + std::string(ExpectedWindows[entry].what) + " (" +
                             Narrow(ExpectedWindows[entry].windowClass) + ")";
    return found;
}

std::string NameFor(HWND window, const std::vector<Target>& named) {
    const std::wstring windowClass = tools::ClassNameOf(window);
    std::string name = Narrow(windowClass);
    for (const ExpectedWindow& expected : ExpectedWindows)
        if (tools::HasClass(window, expected.windowClass)) name = std::string(expected.what) + " (" + name + ")";
    // Windows of a class already in the list get a number: with two of the class named before it,
    // the count reaches 3 and the name ends in " #3". The first one stays without a number.
    int sameClass = 1;
    for (const Target& target : named) sameClass += tools::HasClass(window, target.windowClass) ? 1 : 0;
    return sameClass == 1 ? name : name + " #" + std::to_string(sameClass);
}

}  // namespace

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    // Control characters below 0x20 become '?' too, so a line break cannot split a name. A
    // character that takes two UTF-16 units gives two question marks.
    for (const wchar_t c : text) narrow += c >= 0x20 && c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

testing::AssertionResult AllTargets(DWORD threadId, Wine wine, std::vector<Target>& targets) {
    WindowsFound found;
    const auto deadline = std::chrono::steady_clock::now() + tools::Scaled(std::chrono::seconds(10));
    do {
        found = Compare(WindowsOfThread(threadId), wine);
        if (found.missing.empty()) break;
        Sleep(50);
    } while (std::chrono::steady_clock::now() < deadline);
    if (!found.missing.empty()) return testing::AssertionFailure() << "the program's thread has no" << found.missing;
    if (!found.unexplained.empty())
        return testing::AssertionFailure() << "the program's thread has windows that no entry explains under "
                                           << RunningWineName() << ":" << found.unexplained;
    for (const HWND window : WindowsOfThread(threadId))
        targets.push_back({window, tools::ClassNameOf(window), NameFor(window, targets)});
    targets.push_back({nullptr, {}, "the thread"});
    return testing::AssertionSuccess();
}

std::string NameOf(HWND window, const std::vector<Target>& targets) {
    for (const Target& target : targets)
        if (target.window == window) return target.name;
    return Describe(window);
}

}  // namespace e2e
